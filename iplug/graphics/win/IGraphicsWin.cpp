/*
 * Joins the NanoVG graphics to the Win32 editor window and to the module's resources, all reached
 * through mModuleHandle, which has to be set before OpenWindow.
 */
#include "iplug/graphics/win/IGraphicsWin.h"

#include "iplug/graphics/win/ModuleResources.h"

namespace iplug
{
IGraphicsWin::IGraphicsWin(IGEditorDelegate& delegate, int width, int height, int fps, float scale)
  : IGraphicsNanoVG(delegate, width, height, fps, scale)
{
}

// The window goes before the back end it draws with.
IGraphicsWin::~IGraphicsWin() { mWindow.Close(); }

void* IGraphicsWin::OpenWindow(void* parent)
{
  // The back end is made inside Open, once the OpenGL context is current; the error text is
  // discarded and only success counts.
  return mWindow.Open(parent, mModuleHandle,
                      [this]
                      {
                        std::string error;
                        return OnViewInitialized(error);
                      });
}

bool IGraphicsWin::FindModuleResource(const std::string& fileName, const std::string& type,
                                      std::vector<unsigned char>& bytes)
{
  return iplug::FindModuleResource(mModuleHandle, fileName, type, bytes);
}

std::string IGraphicsWin::ResourceFolder() const { return ModuleResourceFolder(mModuleHandle); }
} // namespace iplug
