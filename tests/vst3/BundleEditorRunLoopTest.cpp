// The bundle's editor in a Linux host: the view opens a child of the host's X11
// window that speaks XEmbed, lives on the run loop the frame offers (the X
// connection's events and a 16 ms redraw timer), and gives all of it back when it
// is closed.
#include "tests/vst3/BundleEditorFixture.h"

// X11's macros (None, Bool, ...) would clash with the fixture's names.
#include "tools/hostwindow/X11Display.h"
#include "tools/hostwindow/XEmbed.h"

using namespace bundle_tests;

namespace
{
using EditorRunLoop = BundleEditorTest;
} // namespace

TEST_F(EditorRunLoop, TheEditorRunsOnTheHostsLoopAndReleasesItOnClosing)
{
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  EXPECT_NE(mEditor->editorWindow(), 0u);
  EXPECT_EQ(mEditor->editorWindowSize().width, 800);
  EXPECT_EQ(mEditor->editorWindowSize().height, 303);
  EXPECT_EQ(mEditor->runLoop().eventHandlers(), 1);
  EXPECT_EQ(mEditor->runLoop().timerIntervals(), std::vector<Linux::TimerInterval>{16});
  EXPECT_GT(mEditor->frame().references(), 0) << "the view holds the frame";
  mEditor->close();
  EXPECT_EQ(mEditor->runLoop().eventHandlers(), 0);
  EXPECT_EQ(mEditor->runLoop().timers(), 0);
  EXPECT_EQ(mEditor->runLoop().references(), 0);
  EXPECT_EQ(mEditor->frame().references(), 0);
}

TEST_F(EditorRunLoop, TheEditorsWindowAsksTheEmbedderToMapIt)
{
  ASSERT_NO_FATAL_FAILURE(OpenEditor());
  Display* display = hostwindow::OpenDisplay();
  ASSERT_NE(display, nullptr);
  const auto info = hostwindow::ReadXEmbedInfo(display, mEditor->editorWindow());
  XCloseDisplay(display);
  ASSERT_TRUE(info) << "no _XEMBED_INFO";
  EXPECT_EQ(info->version, 0u);
  EXPECT_EQ(info->flags, hostwindow::kXEmbedMapped);
}
