/*
 * Tests how IGEditorDelegate reads and writes the editor's width, height and scale with a fake
 * graphics user interface. Sizes are kept within kLimits, a zero in any value is ignored, and the
 * size is remembered when the editor closes.
 */
#include "EditorStateBlock.h"
#include "FakeGraphics.h"
#include "IGEditorDelegate.h"

#include <gtest/gtest.h>

using namespace iplug;

namespace
{
constexpr EditorLimits kLimits{400, 1600, 151, 606};

class EditorDelegate : public IGEditorDelegate
{
public:
  EditorDelegate()
    : IGEditorDelegate(0, kLimits)
  {
  }
  void Open() { SetUI(std::make_unique<FakeGraphics>(*this)); }
  void Close() { SetUI(nullptr); }
};
} // namespace

TEST(EditorState, OpenEditorIsResizedWithinItsLimits)
{
  EditorDelegate delegate;
  delegate.Open();
  // The answer is 12, the bytes read for three 4-byte values; width 2000 is held to 1600, and
  // scale 2.5 is held to 2.0.
  EXPECT_EQ(delegate.ReadEditorState(EditorStateBlock(2000, 606, 2.5f), 0), 12);
  EXPECT_EQ(delegate.GetUI()->Width(), 1600);
  EXPECT_EQ(delegate.GetUI()->Height(), 606);
  EXPECT_EQ(delegate.GetUI()->GetDrawScale(), 2.0f);

  IStateBuffer saved;
  delegate.WriteEditorState(saved);
  std::int32_t width = 0;
  float scale = 0;
  saved.Get(width, 0);
  // The written block holds the width at offset 0 and the scale at offset 8.
  saved.Get(scale, 8);
  EXPECT_EQ(width, 1600);
  EXPECT_EQ(scale, 2.0f);
}

TEST(EditorState, OpenEditorIgnoresAZero)
{
  EditorDelegate delegate;
  delegate.Open();
  for (const IStateBuffer& block : {EditorStateBlock(1200, 0, 1.5f), EditorStateBlock(1200, 450, 0.0f), IStateBuffer()})
  {
    delegate.ReadEditorState(block, 0);
    // The editor keeps its width of 800 and scale of 1.
    EXPECT_EQ(delegate.GetUI()->Width(), 800);
    EXPECT_EQ(delegate.GetUI()->GetDrawScale(), 1.0f);
  }
  EXPECT_EQ(delegate.RememberedEditorState().mWidth, 0);
}

TEST(EditorState, ClosingRemembersTheSize)
{
  EditorDelegate delegate;
  delegate.Open();
  delegate.GetUI()->ResizeEditor(400, 151, 0.25f);
  delegate.Close();
  const auto remembered = delegate.RememberedEditorState();
  EXPECT_EQ(remembered.mWidth, 400);
  EXPECT_EQ(remembered.mHeight, 151);
  // A scale of 0.25 is held at 0.5 while the size at the limits' minimum stays.
  EXPECT_EQ(remembered.mScale, 0.5f);
}
