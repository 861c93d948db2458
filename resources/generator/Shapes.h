#pragma once

#include <algorithm>
#include <cmath>

// Signed distances (negative inside, in pixels) of the few shapes the editor images are made of.
namespace morvante::images
{

struct Point
{
  float x, y;
};

struct Box
{
  float left, top, right, bottom;

  Box clippedTo(float width, float height) const
  {
    return {std::max(left, 0.0f), std::max(top, 0.0f), std::min(right, width), std::min(bottom, height)};
  }
  Box grownBy(float margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

inline Box boxAround(Point centre, float radius)
{
  return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

// Coverage of a pixel whose centre lies distance from an edge that is feather pixels wide.
inline float edgeCoverage(float distance, float feather)
{
  const float t = std::clamp(0.5f - distance / feather, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

inline float length(float x, float y) { return std::sqrt(x * x + y * y); }

// A direction given as an angle in radians clockwise from straight up (screen y grows downwards).
inline Point polar(Point centre, float radius, float angle)
{
  return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

struct Circle
{
  Point centre;
  float radius;
  float operator()(Point p) const { return length(p.x - centre.x, p.y - centre.y) - radius; }
};

struct RoundedRect
{
  Box box;
  float radius;
  float operator()(Point p) const
  {
    const float halfWidth = (box.right - box.left) * 0.5f - radius;
    const float halfHeight = (box.bottom - box.top) * 0.5f - radius;
    const float dx = std::abs(p.x - (box.left + box.right) * 0.5f) - halfWidth;
    const float dy = std::abs(p.y - (box.top + box.bottom) * 0.5f) - halfHeight;
    return length(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - radius;
  }
};

// A line from a to b of the given width with round ends.
struct Capsule
{
  Point a, b;
  float width;
  float operator()(Point p) const
  {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return length(p.x - a.x - abx * t, p.y - a.y - aby * t) - width * 0.5f;
  }
};

// A band of the given width along a circle, from angle start to angle end (clockwise from up, both within
// -pi..pi), with round ends.
struct Arc
{
  Point centre;
  float radius, width, start, end;
  float operator()(Point p) const
  {
    const float angle = std::atan2(p.x - centre.x, centre.y - p.y);
    if (angle >= start && angle <= end)
      return std::abs(length(p.x - centre.x, p.y - centre.y) - radius) - width * 0.5f;
    const Point first = polar(centre, radius, start), last = polar(centre, radius, end);
    return std::min(length(p.x - first.x, p.y - first.y), length(p.x - last.x, p.y - last.y)) - width * 0.5f;
  }
};

} // namespace morvante::images
