#pragma once

#include "iplug/graphics/IGraphics.h"
#include "iplug/graphics/gl/GLRenderer.h"

#include <memory>
#include <string>

namespace iplug
{
// IGraphics' drawing primitives on the OpenGL 2 renderer. Still abstract: the
// platform class derived from it owns the window and the GL context and tells it
// when the context comes and goes. Everything runs on the user-interface thread
// with the editor's context current.
class IGraphicsNanoVG : public IGraphics
{
public:
  IGraphicsNanoVG(IGEditorDelegate& delegate, int width, int height, int fps, float scale);
  // The context must have been released already (OnViewDestroyed or
  // ReleaseBackEnd); a renderer still held here is dropped without GL calls.
  ~IGraphicsNanoVG() override;

  // The platform's GL context now exists and is current: makes the renderer.
  // False, with the reason in error, when the context cannot draw (older than
  // OpenGL 2, an entry point missing, the shaders not building); the editor then
  // draws nothing and loads no images or fonts.
  bool OnViewInitialized(std::string& error);
  // The context is about to go and is still current: frees every GL object (as
  // ReleaseBackEnd does). Safe to call when it was never initialised.
  void OnViewDestroyed() { ReleaseBackEnd(); }
  bool HasDrawingContext() const { return mRenderer != nullptr; }

  // Frame set-up on WindowWidth() × WindowHeight() pixels at GetTotalScale().
  // Presenting (the buffer swap) is the platform's, after EndFrame.
  void BeginFrame() override;
  void EndFrame() override;
  void PrepareRegion(const IRECT& region) override;
  void DrawBitmap(const IImageStrip& bitmap, const IRECT& dest, int srcX, int srcY, float opacity) override;
  void FillTriangle(const IColor& color, float x1, float y1, float x2, float y2, float x3, float y3) override;
  void FillRoundRect(const IColor& color, const IRECT& bounds, float cornerRadius, float opacity) override;
  void DrawRoundRect(const IColor& color, const IRECT& bounds, float cornerRadius, float thickness,
                     float opacity) override;
  // One line, unrotated (the editor's texts have angle 0).
  void DrawText(const IText& text, const char* str, const IRECT& bounds, float opacity) override;
  void MeasureText(const IText& text, const char* str, IRECT& bounds) const override;
  // Decodes PNG bytes and uploads them as a texture, with its reduced copy when
  // found above scale 1; the APIBitmap's handle is the renderer's image id.
  APIBitmap* LoadAPIBitmap(const std::string& name, const unsigned char* data, std::size_t size, int scale) override;
  bool LoadAPIFont(const std::string& fontID, const unsigned char* data, std::size_t size) override;
  // Frees textures, fonts, shaders and buffers with the context current, then
  // forgets the cached images. Drawing needs OnViewInitialized again afterwards.
  void ReleaseBackEnd() override;

private:
  std::unique_ptr<GLRenderer> mRenderer;
};
} // namespace iplug
