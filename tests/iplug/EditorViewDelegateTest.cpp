/*
 * Tests the order in which IGEditorDelegate drives its editor view. RecordingView logs each call
 * as text, and a delegate with two parameters creates one through its factory. Opening sizes the
 * view as remembered, opens it and shows every parameter's normalised value. While the view is
 * open, a loaded state, a size the host sets and a value from the delegate each reach it. Closing
 * closes the window and keeps the last size.
 */
#include "iplug/IEditorView.h"
#include "iplug/IGEditorDelegate.h"
#include "tests/support/EditorStateBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace iplug;

namespace
{
// An editor view that only records what its delegate asks of it, in order.
class RecordingView final : public IEditorView
{
public:
  explicit RecordingView(std::vector<std::string>& calls)
    : mCalls(calls)
  {
  }

  void* OpenWindow(void* parent) override
  {
    mCalls.push_back("open");
    // Answers the parent itself, so OpenEditor's answer can be checked against the pointer it was
    // given.
    return parent;
  }
  void CloseWindow() override { mCalls.push_back("close"); }
  void UpdateParamControls(int paramIdx, double normalizedValue) override
  {
    mCalls.push_back("show " + std::to_string(paramIdx) + " " + std::to_string(normalizedValue));
  }
  void ResizeEditor(int width, int height, float scale, bool resizeWindow) override
  {
    mWidth = width;
    mHeight = height;
    mScale = scale;
    mCalls.push_back("resize " + Size(width, height) + " at " + std::to_string(scale) +
                     (resizeWindow ? " asking the host" : ""));
  }
  void ResizeToWindow(int windowWidth, int windowHeight) override
  {
    mCalls.push_back("fit " + Size(windowWidth, windowHeight));
  }
  int Width() const override { return mWidth; }
  int Height() const override { return mHeight; }
  float GetDrawScale() const override { return mScale; }
  // The window size is the view size times the scale, truncated: 800 at 1.25 gives 1000.
  int WindowWidth() const override { return static_cast<int>(static_cast<float>(mWidth) * mScale); }
  int WindowHeight() const override { return static_cast<int>(static_cast<float>(mHeight) * mScale); }

private:
  static std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

  std::vector<std::string>& mCalls;
  int mWidth = 800;
  int mHeight = 303;
  float mScale = 1.0f;
};

// A delegate with two parameters whose editor view is a recording one.
class ViewDelegate : public IGEditorDelegate
{
public:
  ViewDelegate()
    : IGEditorDelegate(2, {400, 1600, 151, 606})
  {
    ParamAt(0)->DefineDouble("first", 25.0, 0.0, 100.0, 1.0);
    ParamAt(1)->DefineDouble("second", 0.0, -10.0, 10.0, 1.0);
    // Each view the factory makes writes into this delegate's mCalls.
    mEditorViewFactory = [this] { return new RecordingView(mCalls); };
  }

  std::vector<std::string> mCalls;
};
} // namespace

TEST(EditorViewDelegate, OpeningSizesTheNewViewAsRememberedThenOpensItAndShowsEveryValue)
{
  ViewDelegate delegate;
  delegate.ReadEditorState(EditorStateBlock(1000, 400, 1.5f), 0);
  int parent = 0;
  // The remembered 1000x400 at 1.5 is applied before the window opens; 25 in 0 to 100 shows as
  // 0.25, and 0 in -10 to 10 as 0.5.
  EXPECT_EQ(delegate.OpenEditor(&parent), &parent);
  EXPECT_EQ(delegate.mCalls,
            (std::vector<std::string>{"resize 1000x400 at 1.500000", "open", "show 0 0.250000", "show 1 0.500000"}));
}

TEST(EditorViewDelegate, ClosingClosesTheWindowAndRemembersTheViewsSize)
{
  ViewDelegate delegate;
  delegate.OpenEditor(nullptr);
  delegate.GetUI()->ResizeEditor(1200, 450, 1.25f, false);
  delegate.mCalls.clear();
  delegate.CloseEditor();
  // Closing only closes; no further resize reaches the view.
  EXPECT_EQ(delegate.mCalls, (std::vector<std::string>{"close"}));
  EXPECT_EQ(delegate.GetUI(), nullptr);
  const IGEditorDelegate::EditorState remembered = delegate.RememberedEditorState();
  EXPECT_EQ(remembered.mWidth, 1200);
  EXPECT_EQ(remembered.mHeight, 450);
  EXPECT_EQ(remembered.mScale, 1.25f);
}

TEST(EditorViewDelegate, TheOpenViewFollowsStateLoadsHostSizesAndValues)
{
  ViewDelegate delegate;
  delegate.OpenEditor(nullptr);
  delegate.mCalls.clear();
  delegate.ReadEditorState(EditorStateBlock(900, 350, 0.75f), 0);
  delegate.EditorResizedByHost(640, 240);
  delegate.ParamAt(1)->Set(5.0);
  delegate.SendParameterValueFromDelegate(1, 5.0, false);
  // A state loaded while the view is open resizes it and asks the host; the host's size fits the
  // view to the window; 5 in -10 to 10 shows as 0.75.
  EXPECT_EQ(delegate.mCalls,
            (std::vector<std::string>{"resize 900x350 at 0.750000 asking the host", "fit 640x240", "show 1 0.750000"}));
}
