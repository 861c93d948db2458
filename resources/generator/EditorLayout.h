#pragma once

#include <array>
#include <string_view>

// Where the editor places its controls, in logical pixels; the images are drawn at double scale.
namespace morvante::images
{

inline constexpr float kScale = 2.0f;

inline constexpr int kEditorWidth = 800;
inline constexpr int kEditorHeight = 303;

inline constexpr int kKnobSize = 47;
inline constexpr int kKnobFrames = 61;
inline constexpr float kKnobTop = 101.0f;

struct KnobPlace
{
  float left;
  std::string_view label;
};

// Left to right on screen.
inline constexpr std::array<KnobPlace, 6> kKnobs{
  {{101.0f, "GAIN"}, {183.0f, "TRANSIENT"}, {265.0f, "HPF"}, {347.0f, "LPF"}, {428.0f, "PITCH"}, {510.0f, "VOLUME"}}};
inline constexpr std::size_t kIntensityKnobs = 5; // the first five scale their stage's effect

inline constexpr int kSwitchWidth = 42;
inline constexpr int kSwitchHeight = 60;
inline constexpr int kSwitchFrames = 2;
inline constexpr float kSwitchLeft = 628.0f;
inline constexpr float kSwitchTop = 131.0f;

} // namespace morvante::images
