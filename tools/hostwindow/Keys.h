#pragma once

namespace hostwindow
{
// Modifier keys held during a host's input to an editor, combined as bits.
enum Keys : unsigned
{
  kNoKeys = 0,
  kShift = 1,
  kControl = 2,
  kAlt = 4,
};
} // namespace hostwindow
