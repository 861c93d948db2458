/*
 * Checks that the editor window class is counted per module: the first Acquire registers it with
 * the double-click and own-DC styles, a second Acquire only adds to the count, and the class is
 * unregistered when the last Release brings the count to zero. A Release beyond zero is ignored,
 * so the next Acquire registers the class again.
 */
#include "iplug/graphics/win/EditorWindowClass.h"

#include <gtest/gtest.h>

namespace
{
// GetClassInfoExW returns nonzero only if a class of that name is registered for the module, and
// it needs cbSize filled in first.
bool ClassRegistered(HINSTANCE module)
{
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  return GetClassInfoExW(module, iplug::EditorWindowClass::kName, &info) != 0;
}

TEST(EditorWindowClass, RegisteredWithTheFirstWindowAndUnregisteredAfterTheLast)
{
  HINSTANCE module = GetModuleHandleW(nullptr);
  // Nothing else in this process may hold the class when the test starts, or this first check
  // fails.
  ASSERT_FALSE(ClassRegistered(module));
  ASSERT_TRUE(iplug::EditorWindowClass::Acquire(module, DefWindowProcW));
  ASSERT_TRUE(ClassRegistered(module));
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  GetClassInfoExW(module, iplug::EditorWindowClass::kName, &info);
  EXPECT_EQ(info.style, UINT{CS_DBLCLKS | CS_OWNDC});

  ASSERT_TRUE(iplug::EditorWindowClass::Acquire(module, DefWindowProcW));
  iplug::EditorWindowClass::Release(module);
  // Two Acquires and one Release leave a count of one.
  EXPECT_TRUE(ClassRegistered(module)) << "one window is still open";
  iplug::EditorWindowClass::Release(module);
  EXPECT_FALSE(ClassRegistered(module));
  iplug::EditorWindowClass::Release(module); // one too many changes nothing
  ASSERT_TRUE(iplug::EditorWindowClass::Acquire(module, DefWindowProcW));
  EXPECT_TRUE(ClassRegistered(module)) << "registered again after an extra release";
  iplug::EditorWindowClass::Release(module);
}
} // namespace
