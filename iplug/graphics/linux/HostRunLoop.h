#pragma once

namespace iplug
{
// What the editor's window registers with the host's run loop: called back when
// the descriptor it registered is readable and at each tick of its timer, on the
// host's user-interface thread.
class IRunLoopHandler
{
public:
  virtual void OnDescriptorReadable() = 0;
  virtual void OnTimer() = 0;

protected:
  ~IRunLoopHandler() = default;
};

// The host's run loop as the editor's window takes it. Linux has no process-wide
// event loop: the window's X events and redraw ticks go through the host's, which
// each binding adapts to this (the VST3 one adapts the loop its view's frame
// offers). User-interface thread.
class IHostRunLoop
{
public:
  // Calls the handler when `fd` is readable and every `intervalMs` until it is
  // unregistered. False when the loop refuses either; nothing stays registered
  // then.
  virtual bool Register(IRunLoopHandler& handler, int fd, unsigned intervalMs) = 0;
  virtual void Unregister(IRunLoopHandler& handler) = 0;

protected:
  ~IHostRunLoop() = default;
};
} // namespace iplug
