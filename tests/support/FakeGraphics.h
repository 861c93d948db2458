/*
 * A graphics back end for tests, with no window or drawing context. Each drawing call, text
 * measure, image decode, font load, resource lookup and platform request is appended to a public
 * record that tests read directly. Tests fill mResources by hand or with AddEditorResources.
 * FindModuleResource searches that store, and LoadAPIBitmap decodes the returned bytes as a size.
 * ClearRecords empties the per-frame drawing and platform records between checks. The lookup,
 * decode, font and frame counts stay across it.
 */
#pragma once

#include "iplug/graphics/IGraphics.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A graphics without window or drawing context: it records what the framework
// draws and asks of the platform, and finds resources in a store the test fills.
// Images are "decoded" from bytes of the form "<width>x<height>".
class FakeGraphics : public iplug::IGraphics
{
public:
  struct Resource
  {
    std::string type;
    std::string storedName; // as a module stores it, in double quotes
    std::vector<unsigned char> bytes;
  };

  struct DrawnBitmap
  {
    std::string name;
    iplug::IRECT dest;
    int srcX, srcY;
    float opacity;
  };

  struct DrawnText
  {
    std::string text;
    iplug::IText style;
    iplug::IRECT bounds;
    float opacity;
  };

  struct FilledShape
  {
    iplug::IColor color;
    iplug::IRECT bounds; // the triangle's bounds
    float opacity;
  };

  // A filled rounded rectangle (line width 0) or its outline.
  struct RoundRect
  {
    iplug::IColor color;
    iplug::IRECT bounds;
    float cornerRadius;
    float lineWidth;
    float opacity;
    bool operator==(const RoundRect&) const = default;
    friend void PrintTo(const RoundRect& r, std::ostream* os)
    {
      *os << "colour " << r.color.A << "," << r.color.R << "," << r.color.G << "," << r.color.B << " bounds "
          << r.bounds.L << "," << r.bounds.T << "," << r.bounds.R << "," << r.bounds.B << " corners " << r.cornerRadius
          << " line " << r.lineWidth << " opacity " << r.opacity;
    }
  };

  FakeGraphics(iplug::IGEditorDelegate& delegate, int width = 800, int height = 303)
    : IGraphics(delegate, width, height, 60, 1.0f)
  {
    // The framework's clock reads mNowMs, so a test moves time forward by setting that field.
    SetClock([this] { return mNowMs; });
  }

  // The module's resources: the editor's images at double scale and the font.
  void AddEditorResources()
  {
    // The bytes are sizes that LoadAPIBitmap parses. The font's bytes are plain text because
    // LoadAPIFont never reads them.
    AddResource("PNG", "\"BG@2X.PNG\"", "1600x607");
    AddResource("PNG", "\"KNOB@2X.PNG\"", "94x5734");
    AddResource("PNG", "\"SWITCH@2X.PNG\"", "84x240");
    AddResource("TTF", "\"ROBOTO-REGULAR.TTF\"", "font");
  }
  void AddResource(const std::string& type, const std::string& storedName, const std::string& bytes)
  {
    mResources.push_back({type, storedName, std::vector<unsigned char>(bytes.begin(), bytes.end())});
  }

  // mLookups, mDecodes, mFonts and mFrames are kept, so counts of loads survive between frames.
  void ClearRecords()
  {
    mBitmaps.clear();
    mTriangles.clear();
    mFilledRoundRects.clear();
    mRoundRectOutlines.clear();
    mTexts.clear();
    mRegions.clear();
    mPlatformCalls.clear();
  }

  // Drawing back end
  void BeginFrame() override { ++mFrames; }
  void EndFrame() override {}
  void PrepareRegion(const iplug::IRECT& region) override { mRegions.push_back(region); }
  void DrawBitmap(const iplug::IImageStrip& bitmap, const iplug::IRECT& dest, int srcX, int srcY,
                  float opacity) override
  {
    mBitmaps.push_back({bitmap.GetResourceName(), dest, srcX, srcY, opacity});
  }
  void FillTriangle(const iplug::IColor& color, float x1, float y1, float x2, float y2, float x3, float y3) override
  {
    // Only the bounding box is kept. For example, corners (781,302), (799,284) and (799,302) give
    // bounds 781,284,799,302.
    const iplug::IRECT bounds{std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}),
                              std::max({y1, y2, y3})};
    // FillTriangle takes no opacity, so 1 is recorded.
    mTriangles.push_back({color, bounds, 1.0f});
  }
  void FillRoundRect(const iplug::IColor& color, const iplug::IRECT& bounds, float cornerRadius, float opacity) override
  {
    // A line width of 0 marks the fill, which keeps fills and outlines in one record type.
    mFilledRoundRects.push_back({color, bounds, cornerRadius, 0.0f, opacity});
  }
  void DrawRoundRect(const iplug::IColor& color, const iplug::IRECT& bounds, float cornerRadius, float thickness,
                     float opacity) override
  {
    mRoundRectOutlines.push_back({color, bounds, cornerRadius, thickness, opacity});
  }
  void DrawText(const iplug::IText& text, const char* str, const iplug::IRECT& bounds, float opacity) override
  {
    mTexts.push_back({str, text, bounds, opacity});
  }
  // Half the font size per character, one font size high: a text's size shows in
  // what is placed around it once it is wider than that place's minimum.
  void MeasureText(const iplug::IText& text, const char* str, iplug::IRECT& bounds) const override
  {
    // For example, "GAIN" at size 14 measures 0.5 × 14 × 4 = 28 wide and 14 high.
    bounds = {0.0f, 0.0f, 0.5f * text.mSize * static_cast<float>(std::string(str).size()), text.mSize};
  }
  iplug::APIBitmap* LoadAPIBitmap(const std::string& name, const unsigned char* data, std::size_t size,
                                  int scale) override
  {
    // Every call is counted under its name and scale before parsing, so failed decodes count too.
    ++mDecodes[{name, scale}];
    int width = 0;
    int height = 0;
    // Both numbers must parse, so bytes such as "font" yield nullptr.
    if (std::sscanf(std::string(data, data + size).c_str(), "%dx%d", &width, &height) != 2)
      return nullptr;
    // The handle is the number of distinct name-and-scale pairs decoded so far, so it grows only
    // with a new pair.
    return new iplug::APIBitmap(static_cast<std::uintptr_t>(mDecodes.size()), width, height, scale);
  }
  bool LoadAPIFont(const std::string& fontID, const unsigned char* /*data*/, std::size_t /*size*/) override
  {
    mFonts.push_back(fontID);
    return true;
  }

  // Platform
  void* OpenWindow(void* parent) override
  {
    mOpen = true;
    // The layout runs when the window opens, as it would in a real window.
    RunLayout();
    // The parent is returned as the window handle, so opening with a non-null parent gives a
    // non-null result.
    return parent;
  }
  void CloseWindow() override
  {
    // The back end is released while WindowIsOpen still answers true.
    ReleaseBackEnd();
    mOpen = false;
  }
  bool WindowIsOpen() const override { return mOpen; }
  void PlatformResize() override
  {
    // The record holds the window size after the framework changed it, for example "resize
    // 1600x606".
    mPlatformCalls.push_back("resize " + std::to_string(WindowWidth()) + "x" + std::to_string(WindowHeight()));
  }
  void PlatformHideMouseCursor(bool hide, bool lock) override
  {
    mPlatformCalls.push_back(std::string(hide ? "hide" : "show") + (lock ? " locked" : ""));
  }
  void PlatformSetMouseCursor(iplug::ECursor cursor) override
  {
    mPlatformCalls.push_back("cursor " + std::to_string(static_cast<int>(cursor)));
  }
  void PlatformReleaseMouseCapture() override { mPlatformCalls.push_back("release"); }
  bool HasMultiTouchInput() const override { return mMultiTouchInput; }
  bool FindModuleResource(const std::string& fileName, const std::string& type,
                          std::vector<unsigned char>& bytes) override
  {
    // Every lookup is recorded, including the ones that fail.
    mLookups.push_back(fileName);
    for (const Resource& resource : mResources)
    {
      // The first stored resource of the right type whose name matches wins, so a duplicate added
      // later is never returned.
      if (resource.type == type && ResourceNameMatches(resource.storedName, fileName))
      {
        bytes = resource.bytes;
        return true;
      }
    }
    return false;
  }
  std::string ResourceFolder() const override { return mResourceFolder; }

  double mNowMs = 0.0;
  bool mOpen = false;
  bool mMultiTouchInput = false;
  std::string mResourceFolder;
  std::vector<Resource> mResources;
  std::vector<std::string> mLookups;
  std::map<std::pair<std::string, int>, int> mDecodes;
  std::vector<std::string> mFonts;
  int mFrames = 0;
  std::vector<DrawnBitmap> mBitmaps;
  std::vector<FilledShape> mTriangles;
  std::vector<RoundRect> mFilledRoundRects;
  std::vector<RoundRect> mRoundRectOutlines;
  std::vector<DrawnText> mTexts;
  std::vector<iplug::IRECT> mRegions;
  std::vector<std::string> mPlatformCalls;
};
