#pragma once

#include "iplug/graphics/gl/IGraphicsNanoVG.h"
#include "iplug/graphics/win/EditorWindow.h"

#include <string>
#include <vector>

namespace iplug
{
// The editor on Windows: the OpenGL drawing back end in the editor's Win32 window,
// with the module's embedded images and font.
class IGraphicsWin final : public IGraphicsNanoVG
{
public:
  IGraphicsWin(IGEditorDelegate& delegate, int width, int height, int fps, float scale);
  ~IGraphicsWin() override;

  // The module (HINSTANCE) whose window class, window and embedded resources the
  // editor uses; the factory stores it before the window opens.
  void* mModuleHandle = nullptr;

  void* OpenWindow(void* parent) override;
  void CloseWindow() override { mWindow.Close(); }
  bool WindowIsOpen() const override { return mWindow.IsOpen(); }
  void PlatformResize() override { mWindow.Resize(); }
  void PlatformHideMouseCursor(bool hide, bool lock) override { mWindow.HideCursor(hide, lock); }
  void PlatformSetMouseCursor(ECursor cursor) override { mWindow.SetCursor(cursor); }
  void PlatformReleaseMouseCapture() override { mWindow.ReleaseCapture(); }
  bool HasMultiTouchInput() const override { return HasMultiTouchDigitizer(); }
  bool FindModuleResource(const std::string& fileName, const std::string& type,
                          std::vector<unsigned char>& bytes) override;
  std::string ResourceFolder() const override;

  EditorWindow& GetEditorWindow() { return mWindow; }

private:
  EditorWindow mWindow{*this};
};
} // namespace iplug
