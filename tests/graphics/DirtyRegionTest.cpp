#include "tests/graphics/EditorSession.h"

#include <gtest/gtest.h>

using namespace iplug;

namespace
{
struct DirtyRegion : ::testing::Test
{
  DirtyRegion()
  {
    // The first frame paints everything.
    IRECT region;
    g().OnTick();
    EXPECT_TRUE(g().IsDirty(region));
    EXPECT_EQ(region, IRECT(0, 0, 800, 303));
    g().Draw();
    EXPECT_EQ(g().mBitmaps.size(), 8u);
    EXPECT_EQ(g().mTriangles.size(), 1u);
    g().ClearRecords();
  }
  FakeGraphics& g() const { return session.g(); }
  EditorSession session;
};
} // namespace

TEST_F(DirtyRegion, AnIdleEditorRepaintsNothing)
{
  for (int tick = 1; tick <= 300; ++tick)
  {
    session.TickAt(tick * 16.0);
    IRECT region;
    EXPECT_FALSE(g().IsDirty(region)) << "tick " << tick;
    g().Draw();
  }
  g().OnMouseOver(300.0f, 50.0f, IMouseMod()); // the bitmaps look the same under the pointer
  g().OnTick();
  g().Draw();
  EXPECT_EQ(g().mFrames, 1);
  EXPECT_TRUE(g().mBitmaps.empty());
}

TEST_F(DirtyRegion, AKnobDragRepaintsOnlyTheKnobAndTheBubble)
{
  session.PressAndDrag(533.5f, 124.5f, {-10.0f});
  session.TickAt(16.0);
  IRECT region;
  ASSERT_TRUE(g().IsDirty(region));
  const IRECT knob(510, 101, 557, 148);
  // The bubble's bounds and the outer half of its 1-pixel outline.
  const IRECT bubble(493.0f, 60.5f, 574.0f, 101.5f);
  EXPECT_EQ(region, knob.Union(bubble));
  g().Draw();
  EXPECT_EQ(g().mRegions, std::vector<IRECT>{knob.Union(bubble)});
  // The background beneath, the knob, and the bubble; no other control.
  ASSERT_EQ(g().mBitmaps.size(), 2u);
  EXPECT_EQ(g().mBitmaps[0].name, "BG.png");
  EXPECT_EQ(g().mBitmaps[1].dest, knob);
  EXPECT_TRUE(g().mTriangles.empty());
  EXPECT_EQ(g().mTexts.size(), 1u);
  EXPECT_FALSE(g().IsDirty(region));
  session.Release(533.5f, 114.5f);
}

TEST_F(DirtyRegion, AHiddenBubbleLeavesItsAreaRepainted)
{
  session.Wheel(533.5f, 124.5f, 120);
  for (double ms : {16.0, 200.0, 1200.0, 1300.0})
    session.TickAt(ms);
  g().Draw();
  g().ClearRecords();
  session.TickAt(1400.0);
  IRECT region;
  ASSERT_TRUE(g().IsDirty(region));
  // Its bounds (493.5, 61, 573.5, 101) and the outer half of its outline.
  EXPECT_EQ(region, IRECT(493.0f, 60.5f, 574.0f, 101.5f));
  g().Draw();
  EXPECT_TRUE(g().mTexts.empty());
}
