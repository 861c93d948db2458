#pragma once

// A size or position of an editor's view in pixels, vertical first.
struct AAX_Point
{
  float vert;
  float horz;
};
