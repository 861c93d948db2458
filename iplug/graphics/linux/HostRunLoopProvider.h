#pragma once

#include "iplug/graphics/linux/HostRunLoop.h"

namespace iplug
{
// A delegate whose host offers the editor a run loop (the VST3 binding answers
// the one its view's frame gives). User-interface thread.
class IHostRunLoopProvider
{
public:
  // Null when the host gave none.
  virtual IHostRunLoop* GetHostRunLoop() const = 0;

protected:
  ~IHostRunLoopProvider() = default;
};
} // namespace iplug
