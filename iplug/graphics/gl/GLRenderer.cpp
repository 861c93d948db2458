/*
 * Draws the editor with one OpenGL 2.0 shader program whose fragment stage switches between solid
 * colour, premultiplied texture and anti-aliased rounded rectangle. Create checks the version,
 * loads the entry points and builds the program. Each frame then runs BeginFrame, drawing calls
 * and EndFrame, and every draw streams its triangles through one vertex buffer. Images, by numeric
 * id, and glyph atlases, in a small least-recently-used cache, become textures the renderer owns.
 * The region drawn each frame is copied into a retained texture at EndFrame and painted back at
 * the next BeginFrame, so a frame need repaint only what changed.
 */
#include "iplug/graphics/gl/GLRenderer.h"

#include "iplug/graphics/gl/DecodedImage.h"
#include "iplug/graphics/gl/GLFunctions.h"
#include "iplug/graphics/gl/GlyphAtlas.h"
#include "iplug/graphics/gl/ReducedImage.h"
#include "iplug/graphics/gl/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace iplug
{
namespace
{
// Fragment shader modes.
constexpr int kSolid = 0;       // the colour
// These values must match the numbers the fragment shader compares uMode with: 1 is textured, 2 is
// a rounded rectangle, and anything else is solid.
constexpr int kTextured = 1;    // the texture (premultiplied) times the colour
constexpr int kRoundedRect = 2; // the colour times the pixel's coverage of a rounded rectangle or its outline

// These indices are bound to aPosition and aTexCoord before linking, so BeginFrame can point the
// vertex arrays at them without querying the program.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kTexCoordAttribute = 1;

// Glyph atlases kept at once, across fonts and sizes; the least recently used
// goes first. Sizes change only when the editor is rescaled.
constexpr std::size_t kMaxAtlases = 4;

// Positions are logical; the view size in logical pixels maps them to clip space
// with the origin top left.
const char* const kVertexShader = R"(#version 110
uniform vec2 uViewSize;
attribute vec2 aPosition;
attribute vec2 aTexCoord;
varying vec2 vPosition;
varying vec2 vTexCoord;
void main()
{
  vPosition = aPosition;
  vTexCoord = aTexCoord;
  gl_Position = vec4(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0, 0.0, 1.0);
}
)";

// Rounded rectangles are drawn from their signed distance: a pixel whose centre
// lies on the edge is half covered, which anti-aliases the edge over one pixel.
const char* const kFragmentShader = R"(#version 110
uniform int uMode;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uTextureClamp;
uniform vec4 uShape;
uniform vec2 uShapeRadii;
uniform float uPixelRatio;
varying vec2 vPosition;
varying vec2 vTexCoord;
void main()
{
  if (uMode == 1)
  {
    gl_FragColor = texture2D(uTexture, clamp(vTexCoord, uTextureClamp.xy, uTextureClamp.zw)) * uColor;
  }
  else if (uMode == 2)
  {
    float radius = uShapeRadii.x;
    vec2 q = abs(vPosition - uShape.xy) - uShape.zw + vec2(radius);
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    if (uShapeRadii.y > 0.0)
      distance = abs(distance) - uShapeRadii.y;
    gl_FragColor = uColor * clamp(0.5 - distance * uPixelRatio, 0.0, 1.0);
  }
  else
  {
    gl_FragColor = uColor;
  }
}
)";

GLColor Premultiplied(const GLColor& color, float opacity)
{
  const float alpha = std::clamp(color.a * opacity, 0.0f, 1.0f);
  return GLColor{color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

// Builds two triangles, six vertices, sharing the corners (x0,y0) and (x1,y1). The texture
// coordinates follow the same corners, so the section maps onto the quad unrotated.
template <typename Vertices>
void AddQuad(Vertices& vertices, float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1)
{
  vertices.push_back({x0, y0, s0, t0});
  vertices.push_back({x1, y0, s1, t0});
  vertices.push_back({x1, y1, s1, t1});
  vertices.push_back({x0, y0, s0, t0});
  vertices.push_back({x1, y1, s1, t1});
  vertices.push_back({x0, y1, s0, t1});
}

// atoi reads the leading digits and stops at the dot, so "3.3.0" gives 3; null gives 0, which
// counts as too old.
int MajorVersion(const char* version)
{
  // "major.minor[.release] vendor-specific text"
  return version ? std::atoi(version) : 0;
}

// Null pixels leave the texture's contents undefined.
unsigned int UploadTexture(const std::uint8_t* premultipliedRGBA, int width, int height, GLint filter = GL_LINEAR)
{
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A row of four-byte pixels is always a multiple of four bytes long, so alignment 4 adds no
  // padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Errors left from earlier calls are drained so the check after glTexImage2D sees only the
  // upload's own failure.
  while (glGetError() != GL_NO_ERROR)
  {
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultipliedRGBA);
  // On failure the texture name is deleted and 0 returned, and every caller takes 0 as no texture.
  const bool uploaded = glGetError() == GL_NO_ERROR;
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!uploaded)
  {
    glDeleteTextures(1, &texture);
    return 0;
  }
  return texture;
}

// Both sides must be positive and within GL_MAX_TEXTURE_SIZE; if the query writes nothing, largest
// stays 0 and nothing fits.
bool FitsTexture(int width, int height)
{
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return width > 0 && height > 0 && width <= largest && height <= largest;
}

void DeleteTexture(unsigned int texture)
{
  const GLuint name = texture;
  glDeleteTextures(1, &name);
}

// An empty side adds nothing; otherwise the result is the smallest region holding both.
template <typename Region> Region Union(const Region& a, const Region& b)
{
  if (a.Empty())
    return b;
  if (b.Empty())
    return a;
  return Region{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
} // namespace

// A null GL_VERSION string is taken as no current context. Each failure returns null with error
// set, and a renderer is returned only once every entry point has loaded and the program has
// linked.
std::unique_ptr<GLRenderer> GLRenderer::Create(std::string& error, GLProcLookup lookup)
{
  error.clear();
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version)
  {
    error = "no OpenGL context is current";
    return nullptr;
  }
  // Only the major version is checked; the shaders' GLSL 110 and the listed entry points come with
  // 2.0.
  if (MajorVersion(version) < 2)
  {
    error = std::string("OpenGL 2.0 is needed, the context has ") + version;
    return nullptr;
  }
  auto gl = std::make_unique<GLFunctions>();
  std::string missing;
  if (!LoadGLFunctions(*gl, lookup, missing))
  {
    error = "the OpenGL entry point " + missing + " is missing";
    return nullptr;
  }
  // A renderer whose program fails to build is destroyed here and never returned.
  std::unique_ptr<GLRenderer> renderer(new GLRenderer(std::move(gl)));
  if (!renderer->BuildProgram(error))
    return nullptr;
  return renderer;
}

GLRenderer::GLRenderer(std::unique_ptr<GLFunctions> gl)
  : mGL(std::move(gl))
{
}

GLRenderer::~GLRenderer() { Release(); }

// Compiles both shaders, binds the fixed attribute indices before linking (a binding takes effect
// only at a link), links, caches the uniform locations and creates the single vertex buffer. Any
// failure puts the driver's log into error and returns false.
bool GLRenderer::BuildProgram(std::string& error)
{
  const GLFunctions& gl = *mGL;
  auto compile = [&](GLenum type, const char* source) -> GLuint
  {
    const GLuint shader = gl.CreateShader(type);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
      return shader;
    // The driver's log is cut to fit the 1024-byte buffer.
    char log[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = std::string("a shader does not compile: ") + log;
    gl.DeleteShader(shader);
    return 0;
  };
  const GLuint vertexShader = compile(GL_VERTEX_SHADER, kVertexShader);
  // The fragment shader is compiled only if the vertex shader was. A zero from either path deletes
  // the vertex shader, and GL ignores deleting 0.
  const GLuint fragmentShader = vertexShader ? compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
  if (!fragmentShader)
  {
    gl.DeleteShader(vertexShader);
    return false;
  }
  mProgram = gl.CreateProgram();
  gl.AttachShader(mProgram, vertexShader);
  gl.AttachShader(mProgram, fragmentShader);
  gl.BindAttribLocation(mProgram, kPositionAttribute, "aPosition");
  gl.BindAttribLocation(mProgram, kTexCoordAttribute, "aTexCoord");
  gl.LinkProgram(mProgram);
  // The program keeps the shaders it was linked from.
  gl.DeleteShader(vertexShader);
  gl.DeleteShader(fragmentShader);
  GLint linked = GL_FALSE;
  gl.GetProgramiv(mProgram, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE)
  {
    char log[1024] = {};
    gl.GetProgramInfoLog(mProgram, sizeof(log), nullptr, log);
    error = std::string("the shader program does not link: ") + log;
    gl.DeleteProgram(mProgram);
    mProgram = 0;
    return false;
  }
  // Locations are looked up once; a uniform the compiler dropped gets -1, and GL ignores setting
  // -1.
  mUniforms.viewSize = gl.GetUniformLocation(mProgram, "uViewSize");
  mUniforms.mode = gl.GetUniformLocation(mProgram, "uMode");
  mUniforms.color = gl.GetUniformLocation(mProgram, "uColor");
  mUniforms.texture = gl.GetUniformLocation(mProgram, "uTexture");
  mUniforms.textureClamp = gl.GetUniformLocation(mProgram, "uTextureClamp");
  mUniforms.shape = gl.GetUniformLocation(mProgram, "uShape");
  mUniforms.shapeRadii = gl.GetUniformLocation(mProgram, "uShapeRadii");
  mUniforms.pixelRatio = gl.GetUniformLocation(mProgram, "uPixelRatio");
  GLuint buffer = 0;
  gl.GenBuffers(1, &buffer);
  mVertexBuffer = buffer;
  return true;
}

// A frame with no program or a zero size is skipped: mInFrame stays false and every drawing call
// returns at once. The view size uniform is logical (window pixels over the ratio), so draws pass
// logical coordinates.
void GLRenderer::BeginFrame(int windowWidth, int windowHeight, float pixelRatio)
{
  if (!mProgram || windowWidth <= 0 || windowHeight <= 0)
    return;
  const GLFunctions& gl = *mGL;
  mInFrame = true;
  mWindowWidth = windowWidth;
  mWindowHeight = windowHeight;
  // A zero, negative or non-finite ratio falls back to 1, so the divisions by it stay finite.
  mPixelRatio = pixelRatio > 0.0f && std::isfinite(pixelRatio) ? pixelRatio : 1.0f;

  glViewport(0, 0, windowWidth, windowHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Source colours arrive already multiplied by their alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  gl.UseProgram(mProgram);
  gl.Uniform2f(mUniforms.viewSize, static_cast<float>(windowWidth) / mPixelRatio,
               static_cast<float>(windowHeight) / mPixelRatio);
  gl.Uniform1f(mUniforms.pixelRatio, mPixelRatio);
  gl.Uniform1i(mUniforms.texture, 0);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
  gl.EnableVertexAttribArray(kPositionAttribute);
  gl.EnableVertexAttribArray(kTexCoordAttribute);
  gl.VertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                         reinterpret_cast<const void*>(offsetof(Vertex, x)));
  gl.VertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                         reinterpret_cast<const void*>(offsetof(Vertex, s)));

  // The clip starts as the whole window and the drawn region empty before the retained pixels are
  // restored.
  mClip = PixelRegion{0, 0, windowWidth, windowHeight};
  mDrawnRegion = PixelRegion{};
  RestoreRetainedFrame();
}

// Paints the kept pixels over the whole window only when the retained texture has the current
// window size; after a resize nothing is restored.
void GLRenderer::RestoreRetainedFrame()
{
  if (!mRetainedFrame || mRetainedWidth != mWindowWidth || mRetainedHeight != mWindowHeight)
    return;
  // Copied texel for pixel: no filtering, no blending. The texture's rows run
  // from the bottom as the window's do.
  const float width = static_cast<float>(mWindowWidth) / mPixelRatio;
  const float height = static_cast<float>(mWindowHeight) / mPixelRatio;
  std::vector<Vertex> vertices;
  // t runs from 1 at the top to 0 at the bottom because positions have y downward.
  AddQuad(vertices, 0.0f, 0.0f, width, height, 0.0f, 1.0f, 1.0f, 0.0f);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, mRetainedFrame);
  mGL->Uniform4f(mUniforms.textureClamp, 0.0f, 0.0f, 1.0f, 1.0f);
  Draw(kTextured, GLColor{1.0f, 1.0f, 1.0f, 1.0f}, vertices);
  glEnable(GL_BLEND);
  // The drawn region is reset after the restore, so EndFrame copies back only what this frame's
  // own calls drew.
  mDrawnRegion = PixelRegion{};
}

// Copies the frame's drawn region, the union of the clips in force at each draw, from the
// framebuffer into the retained texture. Both use window coordinates with y up, as
// glCopyTexSubImage2D expects.
void GLRenderer::RetainDrawnRegion()
{
  if (mDrawnRegion.Empty())
    return;
  if (!mRetainedFrame || mRetainedWidth != mWindowWidth || mRetainedHeight != mWindowHeight)
  {
    if (mRetainedFrame)
      DeleteTexture(mRetainedFrame);
    // Allocated with undefined contents and nearest filtering; if allocation fails mRetainedFrame
    // is 0 and nothing is kept.
    mRetainedFrame = UploadTexture(nullptr, mWindowWidth, mWindowHeight, GL_NEAREST);
    mRetainedWidth = mWindowWidth;
    mRetainedHeight = mWindowHeight;
    // A new size: nothing earlier is kept, so the whole window is.
    mDrawnRegion = PixelRegion{0, 0, mWindowWidth, mWindowHeight};
  }
  if (!mRetainedFrame)
    return;
  glBindTexture(GL_TEXTURE_2D, mRetainedFrame);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, mDrawnRegion.x0, mDrawnRegion.y0, mDrawnRegion.x0, mDrawnRegion.y0,
                      mDrawnRegion.x1 - mDrawnRegion.x0, mDrawnRegion.y1 - mDrawnRegion.y0);
}

// The drawn pixels are copied before the frame's state is unwound, since the copy reads the
// framebuffer this frame drew into.
void GLRenderer::EndFrame()
{
  if (!mInFrame)
    return;
  const GLFunctions& gl = *mGL;
  RetainDrawnRegion();
  mInFrame = false;
  gl.DisableVertexAttribArray(kPositionAttribute);
  gl.DisableVertexAttribArray(kTexCoordAttribute);
  gl.BindBuffer(GL_ARRAY_BUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  gl.UseProgram(0);
  glDisable(GL_SCISSOR_TEST);
}

void GLRenderer::Clear(const GLColor& color)
{
  if (!mInFrame)
    return;
  // Clearing ignores blending, so the colour is premultiplied here to match what blended draws
  // store.
  const GLColor clear = Premultiplied(color, 1.0f);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  // glClear obeys the scissor, so only the current clip is marked as drawn.
  NoteDrawing();
}

// Null removes the clip. Otherwise the logical rectangle is widened to whole pixels, cut to the
// window and flipped to GL's bottom-up rows. Example: ratio 2, window height 400, T 10, B 50 give
// rows 20..100, so the scissor runs from y 300 to 380.
void GLRenderer::SetClip(const GLRect* clip)
{
  if (!mInFrame)
    return;
  if (!clip)
  {
    mClip = PixelRegion{0, 0, mWindowWidth, mWindowHeight};
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const int left = std::max(0, static_cast<int>(std::floor(clip->L * mPixelRatio)));
  const int top = std::max(0, static_cast<int>(std::floor(clip->T * mPixelRatio)));
  const int right = std::min(mWindowWidth, static_cast<int>(std::ceil(clip->R * mPixelRatio)));
  const int bottom = std::min(mWindowHeight, static_cast<int>(std::ceil(clip->B * mPixelRatio)));
  // The max and min make an inverted or off-window clip collapse to zero width or height, and then
  // nothing draws.
  mClip = PixelRegion{left, mWindowHeight - bottom, std::max(left, right), mWindowHeight - std::min(top, bottom)};
  glEnable(GL_SCISSOR_TEST);
  glScissor(mClip.x0, mClip.y0, mClip.x1 - mClip.x0, mClip.y1 - mClip.y0);
}

// Each draw marks the whole current clip, not just its triangles, so the retained region can only
// overestimate.
void GLRenderer::NoteDrawing() { mDrawnRegion = Union(mDrawnRegion, mClip); }

// Premultiplies each channel with rounding to nearest, (c * a + 127) / 255. Example: c 200 and a
// 128 give 25727 / 255 = 100.
GLRenderer::Texture GLRenderer::UploadImage(const DecodedImage& image)
{
  std::vector<std::uint8_t> premultiplied(image.rgba.size());
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
  {
    const unsigned alpha = image.rgba[i + 3];
    for (std::size_t c = 0; c < 3; ++c)
      premultiplied[i + c] = static_cast<std::uint8_t>((image.rgba[i + c] * alpha + 127) / 255);
    premultiplied[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  return Texture{UploadTexture(premultiplied.data(), image.width, image.height), image.width, image.height};
}

void GLRenderer::DeleteTextures(const Image& image)
{
  DeleteTexture(image.full.name);
  if (image.reduced.name)
    DeleteTexture(image.reduced.name);
}

// Returns 0 for no image when there is no program, the image is empty, its bytes are not width ×
// height × 4, or a side exceeds the texture limit. With scale above 1 it also uploads
// ReducedImage(image, scale) and records the factor.
GLRenderer::ImageID GLRenderer::CreateImage(const DecodedImage& image, int scale)
{
  const std::size_t pixels =
    static_cast<std::size_t>(std::max(image.width, 0)) * static_cast<std::size_t>(std::max(image.height, 0));
  if (!mProgram || pixels == 0 || image.rgba.size() != pixels * 4 || !FitsTexture(image.width, image.height))
    return 0;
  Image uploaded;
  uploaded.full = UploadImage(image);
  if (!uploaded.full.name)
    return 0;
  if (scale > 1)
  {
    // If the reduced upload fails the full texture is deleted too, so a failed call leaves no
    // texture behind.
    uploaded.reduced = UploadImage(ReducedImage(image, scale));
    uploaded.reduction = scale;
    if (!uploaded.reduced.name)
    {
      DeleteTexture(uploaded.full.name);
      return 0;
    }
  }
  const ImageID id = mNextImage++;
  mImages[id] = uploaded;
  return id;
}

void GLRenderer::DeleteImage(ImageID image)
{
  const auto found = mImages.find(image);
  if (found == mImages.end())
    return;
  DeleteTextures(found->second);
  mImages.erase(found);
}

// srcX and srcY are texel offsets into the full texture, and scale is texels per logical pixel of
// dest; the section is dest's size times scale.
void GLRenderer::DrawImage(ImageID image, float srcX, float srcY, float scale, const GLRect& dest, float opacity)
{
  const auto found = mImages.find(image);
  if (!mInFrame || found == mImages.end() || opacity <= 0.0f || dest.R <= dest.L || dest.B <= dest.T)
    return;
  const Image& drawn = found->second;
  // The reduced texture is used when more than two texels fall on each window pixel, with offsets
  // and scale divided by its factor. Example: scale 4 at ratio 1 with factor 2 reads from srcX / 2
  // at scale 2.
  const bool reduce = drawn.reduced.name && scale / mPixelRatio > 2.0f;
  const Texture& texture = reduce ? drawn.reduced : drawn.full;
  if (reduce)
  {
    const float reduction = static_cast<float>(drawn.reduction);
    srcX /= reduction;
    srcY /= reduction;
    scale /= reduction;
  }
  const float width = static_cast<float>(texture.width), height = static_cast<float>(texture.height);
  const float sectionWidth = (dest.R - dest.L) * scale, sectionHeight = (dest.B - dest.T) * scale;
  // Linear filtering samples half a texel around each coordinate: clamping to the
  // section's outer texel centres keeps the neighbouring frames of a strip out.
  const float clampLeft = (srcX + 0.5f) / width, clampTop = (srcY + 0.5f) / height;
  // The max keeps the clamp box from inverting for a section under one texel wide.
  const float clampRight = std::max(clampLeft, (srcX + sectionWidth - 0.5f) / width);
  const float clampBottom = std::max(clampTop, (srcY + sectionHeight - 0.5f) / height);

  std::vector<Vertex> vertices;
  AddQuad(vertices, dest.L, dest.T, dest.R, dest.B, srcX / width, srcY / height, (srcX + sectionWidth) / width,
          (srcY + sectionHeight) / height);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  mGL->Uniform4f(mUniforms.textureClamp, clampLeft, clampTop, clampRight, clampBottom);
  // Every channel holds the alpha because the texture is already premultiplied, and opacity above
  // 1 is capped.
  const float alpha = std::min(opacity, 1.0f);
  Draw(kTextured, GLColor{alpha, alpha, alpha, alpha}, vertices);
}

void GLRenderer::FillTriangle(const GLColor& color, float x1, float y1, float x2, float y2, float x3, float y3)
{
  Draw(kSolid, Premultiplied(color, 1.0f), {{x1, y1, 0.0f, 0.0f}, {x2, y2, 0.0f, 0.0f}, {x3, y3, 0.0f, 0.0f}});
}

void GLRenderer::FillRoundRect(const GLColor& color, const GLRect& rect, float cornerRadius)
{
  DrawRoundRect(color, rect, cornerRadius, 0.0f);
}

void GLRenderer::StrokeRoundRect(const GLColor& color, const GLRect& rect, float cornerRadius, float thickness)
{
  if (thickness > 0.0f)
    DrawRoundRect(color, rect, cornerRadius, thickness);
}

// Fills when strokeWidth is 0; otherwise it draws an outline of that width centred on the
// rectangle's edge. The radius is cut to half the shorter side: a 100 × 20 rectangle with radius
// 50 gets radius 10.
void GLRenderer::DrawRoundRect(const GLColor& color, const GLRect& rect, float cornerRadius, float strokeWidth)
{
  if (!mInFrame || rect.R <= rect.L || rect.B <= rect.T)
    return;
  const float halfWidth = (rect.R - rect.L) / 2.0f, halfHeight = (rect.B - rect.T) / 2.0f;
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(halfWidth, halfHeight));
  // The quad reaches one pixel beyond the outline for the anti-aliased fringe.
  const float margin = strokeWidth / 2.0f + 1.0f / mPixelRatio;
  std::vector<Vertex> vertices;
  AddQuad(vertices, rect.L - margin, rect.T - margin, rect.R + margin, rect.B + margin, 0.0f, 0.0f, 0.0f, 0.0f);
  // The shader gets the centre and half size and measures distance in logical pixels, which
  // uPixelRatio turns into window pixels for the one-pixel fade.
  mGL->Uniform4f(mUniforms.shape, rect.L + halfWidth, rect.T + halfHeight, halfWidth, halfHeight);
  mGL->Uniform2f(mUniforms.shapeRadii, radius, strokeWidth / 2.0f);
  Draw(kRoundedRect, Premultiplied(color, 1.0f), vertices);
}

// Bytes that do not parse return false and keep any earlier font under that id. A replaced font's
// atlases are deleted first, because they hold the old font's address and that font is freed when
// the slot takes the new one.
bool GLRenderer::AddFont(const std::string& fontID, const unsigned char* data, std::size_t size)
{
  std::unique_ptr<TrueTypeFont> font = TrueTypeFont::FromBytes(data, size);
  if (!font)
    return false;
  auto& slot = mFonts[fontID];
  if (slot)
    DeleteAtlasesOf(*slot);
  slot = std::move(font);
  return true;
}

bool GLRenderer::HasFont(const std::string& fontID) const { return mFonts.count(fontID) != 0; }

// Lays out one line of the drawable codepoints, aligns it in bounds using the font's width and
// metrics at window-pixel size, and draws it from that size's atlas in one call.
void GLRenderer::DrawText(const GLTextStyle& style, const char* text, const GLRect& bounds)
{
  const auto found = mFonts.find(style.font);
  if (!mInFrame || found == mFonts.end() || !(style.size > 0.0f))
    return;
  const std::u32string codepoints = GlyphAtlas::DrawableCodepoints(text);
  if (codepoints.empty())
    return;
  const TrueTypeFont& font = *found->second;
  // Glyphs are rasterised at window-pixel size so they stay sharp at any ratio: size 14 at ratio 2
  // packs at 28.
  const float pixelSize = style.size * mPixelRatio;
  const CachedAtlas* atlas = AtlasFor(font, pixelSize);
  if (!atlas)
    return;

  // Laid out in window pixels, where the glyphs were rasterised.
  const float left = bounds.L * mPixelRatio, right = bounds.R * mPixelRatio;
  const float top = bounds.T * mPixelRatio, bottom = bounds.B * mPixelRatio;
  const float width = font.Width(codepoints, pixelSize);
  const float ascent = font.Ascent(pixelSize), descent = font.Descent(pixelSize);
  float penX = left;
  if (style.align == GLHorizontalAlign::Center)
    penX = (left + right - width) / 2.0f;
  else if (style.align == GLHorizontalAlign::Far)
    penX = right - width;
  // Middle centres the span from ascent to descent. Example: bounds 0..40, ascent 12, descent -4
  // give a baseline of (0 + 40 + 12 - 4) / 2 = 24, so the text spans 12..28.
  float baseline = top + ascent;
  if (style.valign == GLVerticalAlign::Middle)
    baseline = (top + bottom + ascent + descent) / 2.0f;
  else if (style.valign == GLVerticalAlign::Bottom)
    baseline = bottom + descent;

  std::vector<Vertex> vertices;
  vertices.reserve(codepoints.size() * 6);
  for (std::size_t i = 0; i < codepoints.size(); ++i)
  {
    // The baseline is rounded to a whole pixel so glyph bitmaps land on pixel rows; penX is not
    // rounded.
    const GlyphQuad quad = atlas->glyphs->Place(codepoints[i], penX, std::round(baseline));
    AddQuad(vertices, quad.x0 / mPixelRatio, quad.y0 / mPixelRatio, quad.x1 / mPixelRatio, quad.y1 / mPixelRatio,
            quad.s0, quad.t0, quad.s1, quad.t1);
    // Advance is given the following codepoint, and 0 after the last.
    penX += font.Advance(codepoints[i], i + 1 < codepoints.size() ? codepoints[i + 1] : 0, pixelSize);
  }
  glBindTexture(GL_TEXTURE_2D, atlas->texture);
  mGL->Uniform4f(mUniforms.textureClamp, 0.0f, 0.0f, 1.0f, 1.0f);
  Draw(kTextured, Premultiplied(style.color, 1.0f), vertices);
}

// Measures at style.size in logical units without the pixel ratio and needs no frame; the height
// is ascent minus descent.
GLTextSize GLRenderer::MeasureText(const GLTextStyle& style, const char* text) const
{
  const auto found = mFonts.find(style.font);
  if (found == mFonts.end() || !(style.size > 0.0f))
    return {};
  const TrueTypeFont& font = *found->second;
  return GLTextSize{font.Width(GlyphAtlas::DrawableCodepoints(text), style.size),
                    font.Ascent(style.size) - font.Descent(style.size)};
}

// Every call counts as one use, and a hit records it as the atlas's last use. A miss packs the
// font at that size, turns its coverage into premultiplied white and uploads it. If the cache is
// full, the least recently used atlas is evicted. Packing or upload failure returns null and
// leaves the cache unchanged. DrawText uses the pointer only before any further call.
const GLRenderer::CachedAtlas* GLRenderer::AtlasFor(const TrueTypeFont& font, float pixelSize)
{
  ++mAtlasUses;
  // Sizes are compared exactly, so any change in size times ratio packs a new atlas.
  for (CachedAtlas& atlas : mAtlases)
    if (atlas.font == &font && atlas.glyphs->PixelSize() == pixelSize)
    {
      atlas.lastUse = mAtlasUses;
      return &atlas;
    }

  std::unique_ptr<GlyphAtlas> glyphs = GlyphAtlas::Pack(font, pixelSize);
  if (!glyphs || !FitsTexture(glyphs->Width(), glyphs->Height()))
    return nullptr;
  // White with the coverage as alpha, premultiplied: tinted by the text colour.
  std::vector<std::uint8_t> rgba(glyphs->Coverage().size() * 4);
  for (std::size_t i = 0; i < glyphs->Coverage().size(); ++i)
    std::fill_n(rgba.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, glyphs->Coverage()[i]);
  const unsigned int texture = UploadTexture(rgba.data(), glyphs->Width(), glyphs->Height());
  if (!texture)
    return nullptr;

  // Eviction comes only after the upload has succeeded, so a failure never costs a cached atlas.
  if (mAtlases.size() >= kMaxAtlases)
  {
    const auto oldest = std::min_element(mAtlases.begin(), mAtlases.end(),
                                         [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
    DeleteTexture(oldest->texture);
    mAtlases.erase(oldest);
  }
  mAtlases.push_back(CachedAtlas{&font, std::move(glyphs), texture, mAtlasUses});
  return &mAtlases.back();
}

// Removes every atlas packed from this font so none keeps its address once the font is replaced.
void GLRenderer::DeleteAtlasesOf(const TrueTypeFont& font)
{
  for (auto atlas = mAtlases.begin(); atlas != mAtlases.end();)
  {
    if (atlas->font != &font)
    {
      ++atlas;
      continue;
    }
    DeleteTexture(atlas->texture);
    atlas = mAtlases.erase(atlas);
  }
}

// Every draw uploads its triangles afresh as GL_STREAM_DRAW and issues one glDrawArrays. A fully
// transparent colour is skipped and marks nothing drawn. Textured draws need their texture and
// clamp set by the caller first.
void GLRenderer::Draw(int mode, const GLColor& premultipliedColor, const std::vector<Vertex>& triangles)
{
  if (!mInFrame || triangles.empty() || premultipliedColor.a <= 0.0f)
    return;
  const GLFunctions& gl = *mGL;
  gl.Uniform1i(mUniforms.mode, mode);
  gl.Uniform4f(mUniforms.color, premultipliedColor.r, premultipliedColor.g, premultipliedColor.b, premultipliedColor.a);
  gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(Vertex)), triangles.data(),
                GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  NoteDrawing();
}

// Drops every GL name without a GL call. A later Release or destruction then makes no GL call
// either, because mProgram is 0.
void GLRenderer::Abandon()
{
  mInFrame = false;
  mImages.clear();
  mAtlases.clear();
  mFonts.clear();
  mRetainedFrame = 0;
  mVertexBuffer = 0;
  mProgram = 0;
}

// Needs the renderer's context current, since it deletes every texture, the buffer and the
// program; with no program there is nothing to free. An open frame is ended first, which copies
// into the retained texture deleted just after.
void GLRenderer::Release()
{
  if (!mProgram)
    return;
  const GLFunctions& gl = *mGL;
  if (mInFrame)
    EndFrame();
  for (const auto& [id, image] : mImages)
    DeleteTextures(image);
  mImages.clear();
  for (const CachedAtlas& atlas : mAtlases)
    DeleteTexture(atlas.texture);
  mAtlases.clear();
  if (mRetainedFrame)
    DeleteTexture(mRetainedFrame);
  mRetainedFrame = 0;
  mFonts.clear();
  const GLuint buffer = mVertexBuffer;
  gl.DeleteBuffers(1, &buffer);
  mVertexBuffer = 0;
  gl.DeleteProgram(mProgram);
  mProgram = 0;
}
} // namespace iplug
