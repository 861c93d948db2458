#pragma once

#include <cstddef>

// A text of N - 1 characters and its terminator, made while compiling, so that a
// text built from others states none of their characters again.
template <std::size_t N> struct FixedText
{
  char mChars[N] = {};

  constexpr const char* c_str() const { return mChars; }
};

template <std::size_t N> constexpr FixedText<N> ToFixedText(const char (&text)[N])
{
  FixedText<N> fixed;
  for (std::size_t i = 0; i < N; ++i)
    fixed.mChars[i] = text[i];
  return fixed;
}

template <std::size_t N> constexpr const FixedText<N>& ToFixedText(const FixedText<N>& text) { return text; }

template <std::size_t... N>
constexpr FixedText<(N + ...) - sizeof...(N) + 1> JoinFixedTexts(const FixedText<N>&... parts)
{
  FixedText<(N + ...) - sizeof...(N) + 1> joined;
  std::size_t at = 0;
  (
    [&]
    {
      for (std::size_t i = 0; parts.mChars[i]; ++i)
        joined.mChars[at++] = parts.mChars[i];
    }(),
    ...);
  return joined;
}

// The parts, literals or fixed texts, one after another.
template <typename... Parts> constexpr auto JoinedText(const Parts&... parts)
{
  return JoinFixedTexts(ToFixedText(parts)...);
}

// The labels of a domain name in reverse order, joined by full stops:
// "quillbrookworks.example" gives "example.quillbrookworks".
template <std::size_t N> constexpr FixedText<N> ReversedDomainLabels(const char (&domain)[N])
{
  FixedText<N> reversed;
  std::size_t at = 0;
  for (std::size_t end = N - 1;;)
  {
    std::size_t begin = end;
    while (begin > 0 && domain[begin - 1] != '.')
      --begin;
    for (std::size_t i = begin; i < end; ++i)
      reversed.mChars[at++] = domain[i];
    if (begin == 0)
      return reversed;
    reversed.mChars[at++] = '.';
    end = begin - 1;
  }
}
