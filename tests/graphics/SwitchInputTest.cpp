/*
 * Drives the bypass switch through EditorSession with mouse input. A left click toggles the value
 * with one begin, perform, change and end sequence, and a double click runs that sequence twice. A
 * right click only asks the host for the parameter's menu.
 */
#include "tests/graphics/EditorSession.h"

#include <gtest/gtest.h>

using namespace iplug;

namespace
{
// A point inside the switch's bounds, 628,131 to 670,191.
constexpr float kSwitchX = 649.0f, kSwitchY = 161.0f;
}

TEST(SwitchInput, AClickTogglesBypassInOneGesture)
{
  EditorSession session;
  ASSERT_EQ(session.Value(kBypass), 1.0);
  // Any events this records are discarded by the clear that follows.
  session.delegate->OnStateLoaded();
  session.delegate->mEvents.clear();
  session.Click(kSwitchX, kSwitchY);
  EXPECT_EQ(session.Value(kBypass), 0.0);
  EXPECT_EQ(session.delegate->mEvents, (std::vector<std::string>{"begin 6", "perform 6", "change 6 UI", "end 6"}));
  session.Click(kSwitchX, kSwitchY);
  EXPECT_EQ(session.Value(kBypass), 1.0);
}

TEST(SwitchInput, ADoubleClickTogglesTwice)
{
  EditorSession session;
  session.delegate->OnStateLoaded();
  session.delegate->mEvents.clear();
  session.DoubleClick(kSwitchX, kSwitchY);
  // Two toggles bring the value back to where it started.
  EXPECT_EQ(session.Value(kBypass), 1.0);
  EXPECT_EQ(session.delegate->mEvents, (std::vector<std::string>{"begin 6", "perform 6", "change 6 UI", "end 6",
                                                                 "begin 6", "perform 6", "change 6 UI", "end 6"}));
}

TEST(SwitchInput, ARightClickAsksForTheMenu)
{
  EditorSession session;
  session.delegate->mEvents.clear();
  IMouseMod right;
  right.R = true;
  session.Click(kSwitchX, kSwitchY, right);
  EXPECT_EQ(session.Value(kBypass), 1.0);
  // The record truncates the menu position to whole pixels.
  EXPECT_EQ(session.delegate->mEvents, std::vector<std::string>{"menu 6 at 649,161"});
}
