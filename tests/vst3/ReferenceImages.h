#pragma once

// The editor's images as the resources folder holds them, and comparisons of
// screenshot regions with what they should show.
#include "tools/hostwindow/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace bundle_tests
{
using hostwindow::Image;

// The Windows build's screenshots in data/, made through this project's host with
// these values (`vst3host screenshot` in the windows build, under wine with Xvfb):
//   vst3host.exe screenshot MORVANTE.vst3 windows-editor-scale1.png 0=0.1 1=0.3 2=0.5 3=0.7 4=0.9 5=0.25 6=1
//   vst3host.exe screenshot MORVANTE.vst3 windows-editor-scaleS.png --scale S 0=0.1 ... for S = 0.5, 0.75, 2
inline constexpr std::array<std::pair<std::uint32_t, double>, 7> kReferenceValues = {
  {{0, 0.1}, {1, 0.3}, {2, 0.5}, {3, 0.7}, {4, 0.9}, {5, 0.25}, {6, 1.0}}};
#if defined(_WIN32)
// The same build and renderer: the same pixels.
inline constexpr int kLargestReferenceDifference = 0;
#else
// Another compiler's floating point on the same Mesa renderer. Measured: 0 at every
// scale; a channel may be a rounding step or two off where filtering and
// blending meet another driver build.
inline constexpr int kLargestReferenceDifference = 2;
#endif
// The reference screenshot at draw scale 0.5, 0.75, 1 or 2.
std::string ReferenceScreenshotPath(float scale);

// Decodes a PNG as 8-bit RGBA; nothing when it cannot be read.
std::optional<Image> ReadPng(const std::string& path);

// The part of `source` at (x, y), width x height pixels, reduced by `reduction`
// (1 or 2: each pixel the mean of a square block), as a renderer drawing the
// double-scale image at half size shows it.
Image Section(const Image& source, int x, int y, int width, int height, int reduction);

// `source` made `factor` times smaller, width x height pixels from its top-left
// corner: each pixel the mean of the factor x factor square of source pixels it
// covers, parts of pixels weighted by their area.
Image AreaReduced(const Image& source, double factor, int width, int height);

// `over` drawn with its alpha over the opaque `under`, both of one size.
Image Composite(const Image& over, const Image& under);

// How far the colour channels of a region are from what it should show.
struct Difference
{
  double mean = 0.0;
  int largest = 0;
};
Difference CompareRegion(const Image& actual, int x, int y, const Image& expected);

// The mean absolute difference of the colour channels between `expected` and the
// region of `actual` at (x, y) of expected's size.
double MeanDifference(const Image& actual, int x, int y, const Image& expected);
} // namespace bundle_tests
