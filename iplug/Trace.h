#pragma once

namespace iplug
{
// The framework's trace. Deliberately empty: the effect logs nothing, and nothing
// may format text on the audio thread.
template <typename... Args> constexpr void Trace(const char* /*title*/, const char* /*format*/, Args&&... /*args*/) {}
} // namespace iplug
