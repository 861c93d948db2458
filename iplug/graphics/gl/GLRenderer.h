#pragma once

#include "iplug/graphics/gl/GLProcAddress.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iplug
{
struct DecodedImage;
struct GLFunctions;
class GlyphAtlas;
class TrueTypeFont;

// A rectangle in logical coordinates: origin top left, y downwards.
struct GLRect
{
  float L = 0.0f, T = 0.0f, R = 0.0f, B = 0.0f;
};

// A colour with straight alpha, each channel 0..1.
struct GLColor
{
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

enum class GLHorizontalAlign
{
  Near,
  Center,
  Far
};

enum class GLVerticalAlign
{
  Top,
  Middle,
  Bottom
};

struct GLTextStyle
{
  std::string font;
  float size = 14.0f; // logical pixels, the em size
  GLColor color;
  GLHorizontalAlign align = GLHorizontalAlign::Center;
  GLVerticalAlign valign = GLVerticalAlign::Middle;
};

struct GLTextSize
{
  float width = 0.0f;
  float height = 0.0f;
};

// Draws images, filled shapes and text with OpenGL 2 shaders into the context
// that was current when it was created. Every call must be made on the thread
// and with the context current that it was created in (the editor's user
// interface thread). Coordinates are logical; the frame's pixel ratio maps them
// to window pixels. Colours blend with premultiplied alpha.
class GLRenderer
{
public:
  using ImageID = std::uint32_t; // 0 is no image

  // Null, with the reason in error, when the context is older than OpenGL 2, an
  // entry point is missing or the shaders do not build.
  static std::unique_ptr<GLRenderer> Create(std::string& error, GLProcLookup lookup = PlatformGLProcAddress);
  // Releases what Release() has not: the context must still be current.
  ~GLRenderer();
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // windowWidth × windowHeight is the viewport in pixels; pixelRatio (draw scale
  // × screen scale) is how many pixels one logical pixel covers. The window starts
  // as the last frame left it: the renderer keeps a copy of every frame, because
  // after a buffer swap the back buffer's contents are undefined and a frame may
  // repaint only a region.
  void BeginFrame(int windowWidth, int windowHeight, float pixelRatio);
  // Keeps the pixels this frame drew and unbinds what the frame bound;
  // presenting the back buffer is the caller's.
  void EndFrame();

  void Clear(const GLColor& color);
  // Limits drawing to a logical rectangle (whole pixels around it); none for the
  // whole window.
  void SetClip(const GLRect* clip);

  // Uploads an image (straight alpha) of `scale` pixels per logical pixel as a
  // texture with linear filtering; 0 when it is empty or larger than the context's
  // textures can be. At a scale above 1 a copy reduced to one pixel per logical
  // pixel (ReducedImage) is made with it, once, for drawing it small.
  ImageID CreateImage(const DecodedImage& image, int scale = 1);
  void DeleteImage(ImageID image);
  // The section of the image starting at (srcX, srcY) image pixels, as large as
  // dest times scale (the image's pixels per logical pixel), drawn into dest.
  // Sections start on whole logical pixels (srcX and srcY multiples of scale).
  // Filtering reads the 2 × 2 texels around each pixel's centre: at more than two
  // texels a window pixel it would skip texels between pixels, and thin lines
  // would drop out. There the reduced copy is drawn, at two texels a pixel or
  // fewer down to half the logical size.
  void DrawImage(ImageID image, float srcX, float srcY, float scale, const GLRect& dest, float opacity);

  void FillTriangle(const GLColor& color, float x1, float y1, float x2, float y2, float x3, float y3);
  void FillRoundRect(const GLColor& color, const GLRect& rect, float cornerRadius);
  // The outline is centred on the rectangle's edge, thickness logical pixels wide.
  void StrokeRoundRect(const GLColor& color, const GLRect& rect, float cornerRadius, float thickness);

  // Registers TrueType bytes under an id (replacing a font of that id); false for
  // bytes that are not a font.
  bool AddFont(const std::string& fontID, const unsigned char* data, std::size_t size);
  bool HasFont(const std::string& fontID) const;
  // Draws one line aligned within bounds; nothing when the font is unknown.
  void DrawText(const GLTextStyle& style, const char* text, const GLRect& bounds);
  // The line's advance width and the font's ascent-to-descent height, logical.
  GLTextSize MeasureText(const GLTextStyle& style, const char* text) const;

  // Deletes every texture, font, buffer and the program; the renderer draws
  // nothing afterwards.
  void Release();
  // The context is already gone: forgets its objects without calling OpenGL
  // (whatever context is current now is not the renderer's).
  void Abandon();

private:
  struct Texture
  {
    unsigned int name = 0;
    int width = 0;
    int height = 0;
  };
  struct Image
  {
    Texture full;
    // One pixel per logical pixel, reduced by `reduction`; none (0) for an image
    // at one pixel per logical pixel already.
    Texture reduced;
    int reduction = 1;
  };
  struct CachedAtlas
  {
    const TrueTypeFont* font = nullptr;
    std::unique_ptr<GlyphAtlas> glyphs;
    unsigned int texture = 0;
    std::uint64_t lastUse = 0;
  };
  struct Vertex
  {
    float x, y, s, t;
  };

  // A rectangle of window pixels, origin bottom left as OpenGL counts them.
  struct PixelRegion
  {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };

  explicit GLRenderer(std::unique_ptr<GLFunctions> gl);
  // Premultiplied and uploaded; no texture (name 0) when the upload fails.
  static Texture UploadImage(const DecodedImage& image);
  static void DeleteTextures(const Image& image);
  bool BuildProgram(std::string& error);
  const CachedAtlas* AtlasFor(const TrueTypeFont& font, float pixelSize);
  void DeleteAtlasesOf(const TrueTypeFont& font);
  void DrawRoundRect(const GLColor& color, const GLRect& rect, float cornerRadius, float strokeWidth);
  void Draw(int mode, const GLColor& premultipliedColor, const std::vector<Vertex>& triangles);
  // Marks what the current clip lets the next drawing reach as drawn this frame.
  void NoteDrawing();
  void RestoreRetainedFrame();
  void RetainDrawnRegion();

  std::unique_ptr<GLFunctions> mGL;
  unsigned int mProgram = 0;
  unsigned int mVertexBuffer = 0;
  struct
  {
    int viewSize = -1, mode = -1, color = -1, texture = -1, textureClamp = -1, shape = -1, shapeRadii = -1,
        pixelRatio = -1;
  } mUniforms;

  bool mInFrame = false;
  int mWindowWidth = 0;
  int mWindowHeight = 0;
  float mPixelRatio = 1.0f;
  PixelRegion mClip;        // the whole window when no clip is set
  PixelRegion mDrawnRegion; // what this frame drew so far

  // The last frame, kept at the window's pixel size.
  unsigned int mRetainedFrame = 0;
  int mRetainedWidth = 0;
  int mRetainedHeight = 0;

  std::map<ImageID, Image> mImages;
  ImageID mNextImage = 1;
  std::map<std::string, std::unique_ptr<TrueTypeFont>> mFonts;
  std::vector<CachedAtlas> mAtlases;
  std::uint64_t mAtlasUses = 0;
};
} // namespace iplug
