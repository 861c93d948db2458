/*
 * Builds simple operations on the platform primitives: waits go through pumpUntil, and a drag is a
 * press, a relative move and a release, in that order.
 */
#include "tools/hostwindow/HostEditorWindow.h"

namespace hostwindow
{
bool HostEditorWindow::Fail(std::string* error, const char* reason)
{
  if (error != nullptr)
    *error = reason;
  return false;
}

void HostEditorWindow::pump(int milliseconds)
{
  // A condition that never holds makes pumpUntil run the whole time.
  pumpUntil([] { return false; }, milliseconds);
}

bool HostEditorWindow::waitForFirstPaint(int timeoutMilliseconds)
{
  return pumpUntil([this] { return !mPaints.empty(); }, timeoutMilliseconds);
}

void HostEditorWindow::drag(int x, int y, int dx, int dy, unsigned keys, int step)
{
  mouseDown(x, y, keys);
  mouseMoveBy(dx, dy, keys, step);
  mouseUp(keys);
}
} // namespace hostwindow
