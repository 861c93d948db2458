#pragma once

#include "pluginterfaces/LinuxRunLoop.h"

#include <atomic>
#include <functional>

namespace iplug
{
// The editor's handlers in the host's run loop: one for a file descriptor (the X
// connection) and one timer (the redraw ticks). Linux hosts call both back on
// their user-interface thread. The editor owns this object: the host's references
// are counted but never free it, and Unregister withdraws both handlers before it
// goes.
class RunLoopClient final : public Steinberg::Linux::IEventHandler, public Steinberg::Linux::ITimerHandler
{
public:
  RunLoopClient(std::function<void()> onEvents, std::function<void()> onTimer);
  ~RunLoopClient();
  RunLoopClient(const RunLoopClient&) = delete;
  RunLoopClient& operator=(const RunLoopClient&) = delete;

  // Registers the descriptor's handler and the timer; on a refusal of either
  // nothing stays registered and the answer is false.
  bool Register(Steinberg::Linux::IRunLoop* runLoop, int fd, Steinberg::uint64 timerIntervalMs);
  void Unregister();
  bool IsRegistered() const { return mRunLoop != nullptr; }

  void PLUGIN_API onFDIsSet(Steinberg::Linux::FileDescriptor fd) override;
  void PLUGIN_API onTimer() override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return ++mReferences; }
  Steinberg::uint32 PLUGIN_API release() override { return --mReferences; }

private:
  std::function<void()> mOnEvents;
  std::function<void()> mOnTimer;
  Steinberg::Linux::IRunLoop* mRunLoop = nullptr;
  std::atomic<Steinberg::uint32> mReferences{0};
};
} // namespace iplug
