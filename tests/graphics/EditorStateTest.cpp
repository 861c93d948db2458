/*
 * Checks how an editor delegate reads and writes its stored editor size and scale, both while its
 * editor is open and while it is closed. The local delegate opens a FakeGraphics either directly
 * or through its view factory. State blocks come from EditorStateBlock, and a saved block is read
 * back at byte offsets: width at 0 and scale at 8. ReadEditorState answers 12, the end of the
 * block.
 */
#include "iplug/IGEditorDelegate.h"
#include "tests/support/EditorStateBlock.h"
#include "tests/support/FakeGraphics.h"

#include <gtest/gtest.h>

#include <limits>

using namespace iplug;

namespace
{
// These limits give widths 400 to 1600 and heights 151 to 606, as the clamps tested below show.
constexpr EditorLimits kLimits{400, 1600, 151, 606};

class EditorDelegate : public IGEditorDelegate
{
public:
  EditorDelegate()
    : IGEditorDelegate(0, kLimits)
  {
    // OpenEditor builds its editor through this factory, while Open and Close set the UI directly.
    mEditorViewFactory = [this] { return new FakeGraphics(*this); };
  }
  void Open() { SetUI(std::make_unique<FakeGraphics>(*this)); }
  void Close() { SetUI(nullptr); }
};

float SavedScale(const IGEditorDelegate& delegate)
{
  IStateBuffer saved;
  delegate.WriteEditorState(saved);
  float scale = 0.0f;
  // Get answers the offset just past the value it read, so the scale at offset 8 ends at 12.
  EXPECT_EQ(saved.Get(scale, 8), 12);
  return scale;
}
} // namespace

TEST(EditorState, OpenEditorIsResizedWithinItsLimits)
{
  EditorDelegate delegate;
  delegate.Open();
  // Width 2000 is clamped to 1600 and scale 2.5 to the largest scale, 2.0.
  EXPECT_EQ(delegate.ReadEditorState(EditorStateBlock(2000, 606, 2.5f), 0), 12);
  EXPECT_EQ(delegate.GetUI()->Width(), 1600);
  EXPECT_EQ(delegate.GetUI()->Height(), 606);
  EXPECT_EQ(delegate.GetUI()->GetDrawScale(), 2.0f);

  IStateBuffer saved;
  delegate.WriteEditorState(saved);
  std::int32_t width = 0;
  float scale = 0;
  saved.Get(width, 0);
  saved.Get(scale, 8);
  EXPECT_EQ(width, 1600);
  EXPECT_EQ(scale, 2.0f);
}

TEST(EditorState, OpenEditorIgnoresAZero)
{
  EditorDelegate delegate;
  delegate.Open();
  // A zero height, a zero scale, or an empty buffer each leaves the open editor at 800 wide and
  // scale 1.0, and remembers no width.
  for (const IStateBuffer& block : {EditorStateBlock(1200, 0, 1.5f), EditorStateBlock(1200, 450, 0.0f), IStateBuffer()})
  {
    delegate.ReadEditorState(block, 0);
    EXPECT_EQ(delegate.GetUI()->Width(), 800);
    EXPECT_EQ(delegate.GetUI()->GetDrawScale(), 1.0f);
  }
  EXPECT_EQ(delegate.RememberedEditorState().mWidth, 0);
}

TEST(EditorState, ClosingRemembersTheSize)
{
  EditorDelegate delegate;
  delegate.Open();
  // A scale of 0.25 is below the smallest scale, so closing remembers 0.5.
  delegate.GetUI()->ResizeEditor(400, 151, 0.25f, true);
  delegate.Close();
  const auto remembered = delegate.RememberedEditorState();
  EXPECT_EQ(remembered.mWidth, 400);
  EXPECT_EQ(remembered.mHeight, 151);
  EXPECT_EQ(remembered.mScale, 0.5f);
}

// A closed editor keeps a stored scale as it was stored, and saves it so; opening
// limits it to the editor's scales, which the open editor then saves and closing
// remembers. Only a scale that is no number counts as missing.
TEST(EditorState, AStoredScaleIsKeptUntilTheEditorAppliesItWithinItsLimits)
{
  const float inf = std::numeric_limits<float>::infinity();
  const struct
  {
    float stored, remembered, applied;
  } cases[] = {{-1.5f, -1.5f, 0.5f},  {-inf, -inf, 0.5f}, {0.25f, 0.25f, 0.5f},
               {1.25f, 1.25f, 1.25f}, {inf, inf, 2.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f}};
  for (const auto& c : cases)
  {
    EditorDelegate delegate;
    EXPECT_EQ(delegate.ReadEditorState(EditorStateBlock(1000, 400, c.stored), 0), 12);
    EXPECT_EQ(delegate.RememberedEditorState().mScale, c.remembered) << c.stored;
    EXPECT_EQ(SavedScale(delegate), c.remembered) << c.stored;

    delegate.OpenEditor(nullptr);
    ASSERT_NE(delegate.GetUI(), nullptr);
    EXPECT_EQ(delegate.GetUI()->GetDrawScale(), c.applied) << c.stored;
    EXPECT_EQ(SavedScale(delegate), c.applied) << c.stored;
    delegate.CloseEditor();
    EXPECT_EQ(delegate.RememberedEditorState().mScale, c.applied) << c.stored;
  }
}

TEST(EditorState, OpenEditorTakesANegativeScaleAsTheSmallest)
{
  EditorDelegate delegate;
  delegate.Open();
  delegate.ReadEditorState(EditorStateBlock(1000, 400, -2.0f), 0);
  // Width 1000 is within the limits, so it is applied as given.
  EXPECT_EQ(delegate.GetUI()->Width(), 1000);
  EXPECT_EQ(delegate.GetUI()->GetDrawScale(), 0.5f);
  EXPECT_EQ(SavedScale(delegate), 0.5f);
}
