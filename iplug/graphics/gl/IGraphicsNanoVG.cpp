/*
 * Adapts IGraphics drawing, text and resource calls to a GLRenderer, converting IColor, IRECT and
 * IText into the renderer's types and forwarding them. The renderer is created in
 * OnViewInitialized, after any previous back end is released. Until that succeeds, every drawing
 * call does nothing, measuring gives zero and loading gives null or false. A bitmap loaded here
 * stores the renderer's ImageID as its bitmap handle, which DrawBitmap casts back. Opacity is
 * folded into the colour's alpha before forwarding.
 */
#include "iplug/graphics/gl/IGraphicsNanoVG.h"

#include "iplug/graphics/gl/DecodedImage.h"

#include <algorithm>

namespace iplug
{
namespace
{
GLColor ToGLColor(const IColor& color, float opacity = 1.0f)
{
  // Each channel is clamped to 0..255 and divided by 255, so 128 becomes about 0.502. Opacity,
  // clamped to 0..1, scales only the alpha, leaving the colour straight for the renderer to
  // premultiply.
  auto channel = [](int value) { return static_cast<float>(std::clamp(value, 0, 255)) / 255.0f; };
  return GLColor{channel(color.R), channel(color.G), channel(color.B),
                 channel(color.A) * std::clamp(opacity, 0.0f, 1.0f)};
}

GLRect ToGLRect(const IRECT& rect) { return GLRect{rect.L, rect.T, rect.R, rect.B}; }

GLTextStyle ToGLTextStyle(const IText& text, float opacity)
{
  GLTextStyle style;
  style.font = text.mFont;
  style.size = text.mSize;
  style.color = ToGLColor(text.mFGColor, opacity);
  // Any alignment other than Near or Center maps to Far; the vertical mapping below falls back to
  // Bottom the same way.
  style.align = text.mAlign == EAlign::Near     ? GLHorizontalAlign::Near
                : text.mAlign == EAlign::Center ? GLHorizontalAlign::Center
                                                : GLHorizontalAlign::Far;
  style.valign = text.mVAlign == EVAlign::Top      ? GLVerticalAlign::Top
                 : text.mVAlign == EVAlign::Middle ? GLVerticalAlign::Middle
                                                   : GLVerticalAlign::Bottom;
  return style;
}
} // namespace

IGraphicsNanoVG::IGraphicsNanoVG(IGEditorDelegate& delegate, int width, int height, int fps, float scale)
  : IGraphics(delegate, width, height, fps, scale)
{
}

IGraphicsNanoVG::~IGraphicsNanoVG()
{
  // Abandon forgets the renderer's GL objects without calling OpenGL, since the context current at
  // destruction need not be the renderer's.
  if (mRenderer)
    mRenderer->Abandon();
}

bool IGraphicsNanoVG::OnViewInitialized(std::string& error)
{
  // A view initialised again first drops its old renderer and loaded resources. If Create fails,
  // mRenderer stays null and error holds the reason.
  ReleaseBackEnd();
  mRenderer = GLRenderer::Create(error);
  return mRenderer != nullptr;
}

void IGraphicsNanoVG::BeginFrame()
{
  if (mRenderer)
    mRenderer->BeginFrame(WindowWidth(), WindowHeight(), GetTotalScale());
}

void IGraphicsNanoVG::EndFrame()
{
  if (mRenderer)
    mRenderer->EndFrame();
}

void IGraphicsNanoVG::PrepareRegion(const IRECT& region)
{
  if (!mRenderer)
    return;
  const GLRect clip = ToGLRect(region);
  // The clip stays in force until the next call to SetClip, so everything drawn for this region is
  // limited to it.
  mRenderer->SetClip(&clip);
}

void IGraphicsNanoVG::DrawBitmap(const IImageStrip& bitmap, const IRECT& dest, int srcX, int srcY, float opacity)
{
  const APIBitmap* image = bitmap.GetAPIBitmap();
  if (!mRenderer || !image)
    return;
  // The strip's offsets are logical; the image holds GetScale() pixels a logical pixel.
  const float scale = static_cast<float>(std::max(image->GetScale(), 1));
  mRenderer->DrawImage(static_cast<GLRenderer::ImageID>(image->GetBitmap()), static_cast<float>(srcX) * scale,
                       static_cast<float>(srcY) * scale, scale, ToGLRect(dest), opacity);
}

void IGraphicsNanoVG::FillTriangle(const IColor& color, float x1, float y1, float x2, float y2, float x3, float y3)
{
  if (mRenderer)
    mRenderer->FillTriangle(ToGLColor(color), x1, y1, x2, y2, x3, y3);
}

void IGraphicsNanoVG::FillRoundRect(const IColor& color, const IRECT& bounds, float cornerRadius, float opacity)
{
  if (mRenderer)
    mRenderer->FillRoundRect(ToGLColor(color, opacity), ToGLRect(bounds), cornerRadius);
}

void IGraphicsNanoVG::DrawRoundRect(const IColor& color, const IRECT& bounds, float cornerRadius, float thickness,
                                    float opacity)
{
  if (mRenderer)
    mRenderer->StrokeRoundRect(ToGLColor(color, opacity), ToGLRect(bounds), cornerRadius, thickness);
}

void IGraphicsNanoVG::DrawText(const IText& text, const char* str, const IRECT& bounds, float opacity)
{
  if (mRenderer)
    mRenderer->DrawText(ToGLTextStyle(text, opacity), str, ToGLRect(bounds));
}

void IGraphicsNanoVG::MeasureText(const IText& text, const char* str, IRECT& bounds) const
{
  // Opacity plays no part in measuring, so 1 is passed. Without a renderer the bounds become the
  // empty rectangle at the origin.
  const GLTextSize size = mRenderer ? mRenderer->MeasureText(ToGLTextStyle(text, 1.0f), str) : GLTextSize{};
  bounds = IRECT(0.0f, 0.0f, size.width, size.height);
}

APIBitmap* IGraphicsNanoVG::LoadAPIBitmap(const std::string& /*name*/, const unsigned char* data, std::size_t size,
                                          int scale)
{
  DecodedImage image;
  // Null when there is no renderer, when the PNG does not decode, or when CreateImage returns 0
  // for an empty or oversized image. The bitmap records the decoded pixel size together with its
  // scale.
  if (!mRenderer || !DecodePNG(data, size, image))
    return nullptr;
  const GLRenderer::ImageID id = mRenderer->CreateImage(image, scale);
  if (!id)
    return nullptr;
  return new APIBitmap(id, image.width, image.height, scale);
}

bool IGraphicsNanoVG::LoadAPIFont(const std::string& fontID, const unsigned char* data, std::size_t size)
{
  // False when there is no renderer or when the bytes are not a font.
  return mRenderer && mRenderer->AddFont(fontID, data, size);
}

void IGraphicsNanoVG::ReleaseBackEnd()
{
  // The renderer's destructor deletes its GL objects in the current context.
  mRenderer.reset();
  IGraphics::ReleaseBackEnd();
}
} // namespace iplug
