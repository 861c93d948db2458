#pragma once

#include "pluginterfaces/LinuxRunLoop.h"

namespace iplug
{
// A delegate whose host offers the editor a run loop. Linux has no process-wide
// event loop: the editor's X events and redraw ticks go through the host's (the
// VST3 binding answers the one its view's frame gives). User-interface thread.
class IHostRunLoopProvider
{
public:
  // Null when the host gave none.
  virtual Steinberg::Linux::IRunLoop* GetHostRunLoop() const = 0;

protected:
  ~IHostRunLoopProvider() = default;
};
} // namespace iplug
