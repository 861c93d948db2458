#include "iplug/graphics/ICornerResizerControl.h"
#include "tests/graphics/EditorSession.h"
#include "tests/support/EditorStateBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace iplug;

namespace
{
// A press on the handle, at scale 1, 790 and 293 logical pixels from the editor's
// top-left corner.
constexpr float kPressX = 790.0f, kPressY = 293.0f;

struct Resizer : ::testing::Test
{
  EditorSession session;
  FakeGraphics& g() const { return session.g(); }
  // Moves the pointer to window pixel (px, py), given logically at the current scale.
  void DragToPixel(float px, float py)
  {
    const float s = g().GetDrawScale();
    g().OnMouseDrag(px / s, py / s, 0.0f, 0.0f, EditorSession::Left());
  }
};
} // namespace

TEST_F(Resizer, ScalesByThePointersDistanceBetweenHalfAndDouble)
{
  g().OnMouseDown(kPressX, kPressY, EditorSession::Left());
  EXPECT_TRUE(g().ResizingInProgress());
  EXPECT_TRUE(g().PointerIsCaptured());
  const struct
  {
    float px, py, scale;
  } moves[] = {
    {1185.0f, 439.5f, 1.5f},      // one and a half times as far
    {1580.0f, 586.0f, 2.0f},      // twice as far
    {1580.0f, 586.0f, 2.0f},      // unchanged at the new scale
    {2400.0f, 900.0f, 2.0f},      // further out
    {1580.0f, 293.0f, 1.0f},      // the smaller ratio counts
    {100.0f, 50.0f, 0.5f},        // towards the corner
    {2.0f * kPressX, 1.0f, 0.5f}, // nearly onto the top edge
  };
  for (const auto& move : moves)
  {
    DragToPixel(move.px, move.py);
    EXPECT_FLOAT_EQ(g().GetDrawScale(), move.scale) << move.px << ", " << move.py;
  }
  g().OnMouseUp(10.0f, 10.0f, EditorSession::Left());
  EXPECT_FALSE(g().ResizingInProgress());
  EXPECT_FALSE(g().PointerIsCaptured());
  EXPECT_EQ(g().Width(), 800);
  EXPECT_EQ(g().Height(), 303);
}

TEST_F(Resizer, AsksTheHostAndResizesTheWindow)
{
  session.delegate->mEvents.clear();
  g().ClearRecords();
  g().OnMouseDown(kPressX, kPressY, EditorSession::Left());
  DragToPixel(1580.0f, 586.0f);
  g().OnMouseUp(kPressX, kPressY, EditorSession::Left());
  EXPECT_EQ(session.delegate->mEvents, std::vector<std::string>{"host resize 1600x606"});
  EXPECT_EQ(g().mPlatformCalls.back(), "resize 1600x606");
  EXPECT_EQ(g().WindowWidth(), 1600);
  EXPECT_EQ(g().WindowHeight(), 606);
}

TEST_F(Resizer, TakesTheWindowSizeTheHostGives)
{
  // A host that refuses answers the size its window has: nothing changes.
  session.delegate->mHostWindow = WindowSize{800, 303};
  const IRECT handle = g().GetCornerResizer()->GetRECT();
  g().ClearRecords();
  g().OnMouseDown(kPressX, kPressY, EditorSession::Left());
  DragToPixel(1580.0f, 586.0f);
  g().OnMouseUp(kPressX, kPressY, EditorSession::Left());
  EXPECT_EQ(session.delegate->mEvents.back(), "host resize 1600x606");
  EXPECT_EQ(g().GetDrawScale(), 1.0f);
  EXPECT_EQ(std::count(g().mPlatformCalls.begin(), g().mPlatformCalls.end(), "resize 1600x606"), 0);
  EXPECT_EQ(g().GetCornerResizer()->GetRECT(), handle) << "the handle stays where it was";

  // Another size than asked for is fitted.
  session.delegate->mHostWindow = WindowSize{1200, 454};
  g().ResizeEditor(800, 303, 2.0f);
  EXPECT_EQ(g().GetDrawScale(), 1.5f);
  EXPECT_EQ(g().mPlatformCalls.back(), "resize 1200x454");
}

TEST_F(Resizer, KeepsItsScreenSizeAfterARescale)
{
  ICornerResizerControl& resizer = *g().GetCornerResizer();
  const struct
  {
    float scale;
    IRECT bounds;
  } cases[] = {{2.0f, {790, 293, 800, 303}}, {0.5f, {760, 263, 800, 303}}, {1.0f, {780, 283, 800, 303}}};
  for (const auto& c : cases)
  {
    g().ResizeEditor(800, 303, c.scale);
    EXPECT_EQ(resizer.GetRECT(), c.bounds) << "scale " << c.scale;
  }
}

TEST_F(Resizer, ADoubleClickRestoresTheInitialSize)
{
  g().ResizeEditor(800, 303, 0.5f);
  session.DoubleClick(790.0f, 293.0f);
  EXPECT_EQ(g().GetDrawScale(), 1.0f);
  EXPECT_EQ(g().WindowWidth(), 800);
}

TEST_F(Resizer, IsHitBeforeTheControlsAndSetsTheResizeCursor)
{
  FakeGraphics& graphics = g();
  graphics.ClearRecords();
  graphics.OnMouseOver(400.0f, 150.0f, IMouseMod());
  graphics.OnMouseOver(795.0f, 298.0f, IMouseMod());
  EXPECT_EQ(graphics.GetMouseCursor(), ECursor::SIZENWSE);
  graphics.OnTick();
  graphics.Draw();
  ASSERT_EQ(graphics.mTriangles.size(), 1u);
  EXPECT_EQ(graphics.mTriangles[0].color, COLOR_BLACK);
  EXPECT_EQ(graphics.mTriangles[0].bounds, IRECT(781, 284, 799, 302));
  graphics.OnMouseOver(400.0f, 150.0f, IMouseMod());
  EXPECT_EQ(graphics.GetMouseCursor(), ECursor::ARROW);
  graphics.ClearRecords();
  graphics.OnTick();
  graphics.Draw();
  ASSERT_EQ(graphics.mTriangles.size(), 1u);
  EXPECT_EQ(graphics.mTriangles[0].color, (IColor{10, 0, 0, 0}));

  // The press on the handle reaches no control beneath it.
  session.delegate->mEvents.clear();
  session.Click(795.0f, 298.0f);
  EXPECT_TRUE(session.delegate->mEvents.empty());
}

TEST_F(Resizer, TheWindowIsTheLogicalSizeTimesDrawAndScreenScaleTruncated)
{
  const struct
  {
    float drawScale, screenScale;
    int width, height;
  } cases[] = {{1.0f, 1.0f, 800, 303}, {1.0f, 1.5f, 1200, 454}, {1.5f, 1.5f, 1800, 681}, {0.5f, 1.25f, 500, 188}};
  for (const auto& c : cases)
  {
    g().SetScreenScale(c.screenScale);
    g().ResizeEditor(800, 303, c.drawScale);
    EXPECT_EQ(g().WindowWidth(), c.width) << c.drawScale << " x " << c.screenScale;
    EXPECT_EQ(g().WindowHeight(), c.height) << c.drawScale << " x " << c.screenScale;
  }
  // A scale that is no number keeps the current one.
  g().ResizeEditor(800, 303, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(g().GetDrawScale(), 0.5f);
}

// A stored width applied before the layout ran places the handle in that editor's
// corner, but what the handle restores and scales is the size the editor was made
// with: a double-click gives back 800 x 303 at scale 1, a drag scales 800 x 303.
TEST(ResizerAfterAStoredSize, RestoresAndScalesTheInitialSize)
{
  const struct
  {
    bool doubleClick;
    float toX, toY, scale;
  } cases[] = {{true, 0.0f, 0.0f, 1.0f}, {false, 1600.0f, 293.0f, 1.0f}, {false, 3180.0f, 586.0f, 2.0f}};
  for (const auto& c : cases)
  {
    RecordingEditorDelegate delegate;
    delegate.ReadEditorState(EditorStateBlock(2000, 303, 1.0f), 0);
    delegate.OpenEditor(nullptr);
    FakeGraphics& g = delegate.UI();
    ASSERT_EQ(g.Width(), 1600);
    EXPECT_EQ(g.GetCornerResizer()->GetRECT(), IRECT(1581, 284, 1599, 302));
    EXPECT_EQ(g.GetCornerResizer()->GetInitialBounds(), IRECT(0, 0, 800, 303));
    const IMouseMod left = EditorSession::Left();
    g.OnMouseDown(1590.0f, 293.0f, left);
    if (c.doubleClick)
    {
      g.OnMouseUp(1590.0f, 293.0f, left);
      g.OnMouseDblClick(1590.0f, 293.0f, left);
    }
    else
      g.OnMouseDrag(c.toX, c.toY, 0.0f, 0.0f, left);
    g.OnMouseUp(1590.0f, 293.0f, left);
    EXPECT_EQ(g.Width(), 800) << c.toX;
    EXPECT_EQ(g.Height(), 303) << c.toX;
    EXPECT_EQ(g.GetDrawScale(), c.scale) << c.toX;
    EXPECT_EQ(g.WindowWidth(), static_cast<int>(800 * c.scale)) << c.toX;
  }
}
