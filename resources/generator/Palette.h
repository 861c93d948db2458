/*
 * Named colours shared by the background, knob and switch painters. All are built with rgb and are
 * fully opaque, except kHighlight and kShadow, which are translucent overlays. Pairs ending in Top
 * and Bottom are the ends of vertical gradients passed to mix.
 */
#pragma once

#include "resources/generator/Canvas.h"

namespace morvante::images
{

inline constexpr Colour kPanelTop = rgb(0x2c2f35);
inline constexpr Colour kPanelBottom = rgb(0x1b1d21);
inline constexpr Colour kInsetTop = rgb(0x25282d);
inline constexpr Colour kInsetBottom = rgb(0x1f2226);
inline constexpr Colour kWellTop = rgb(0x0f1012);
inline constexpr Colour kWellBottom = rgb(0x1b1d21);
inline constexpr Colour kGroove = rgb(0x0e0f11);
inline constexpr Colour kAccent = rgb(0xf5a524);
inline constexpr Colour kTitle = rgb(0xeceae6);
inline constexpr Colour kLabel = rgb(0xb3b8c0);
inline constexpr Colour kCaption = rgb(0x7c828c);
inline constexpr Colour kHighlight = rgb(0xffffff, 0.07f);
inline constexpr Colour kShadow = rgb(0x000000, 0.55f);

} // namespace morvante::images
