#pragma once

#include "iplug/graphics/gl/DecodedImage.h"

namespace iplug
{
// The image made `factor` times smaller in each direction, a pixel for each
// factor × factor block (a block at the right or bottom edge has the pixels there
// are): the block's mean, each colour weighted by its alpha so that transparent
// pixels add no colour. A factor below 2 answers the image itself.
DecodedImage ReducedImage(const DecodedImage& image, int factor);
} // namespace iplug
