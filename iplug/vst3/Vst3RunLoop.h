#pragma once

#include "iplug/graphics/linux/HostRunLoop.h"
#include "vst3sdk/IPtr.h"
#include "vst3sdk/pluginterfaces/LinuxRunLoop.h"

#include <atomic>

namespace iplug
{
// The run loop a Linux host offers through the view's frame, as the editor's
// window takes it. It is itself the handler the host calls back, for the one
// window handler registered at a time (a view has one editor window). The view
// owns it: the host's references are counted but never free it, and it withdraws
// the registration before it goes. User-interface thread.
class Vst3RunLoop final : public IHostRunLoop,
                          public Steinberg::Linux::IEventHandler,
                          public Steinberg::Linux::ITimerHandler
{
public:
  // `hostLoop` is the frame's, not null.
  explicit Vst3RunLoop(Steinberg::IPtr<Steinberg::Linux::IRunLoop> hostLoop);
  ~Vst3RunLoop();
  Vst3RunLoop(const Vst3RunLoop&) = delete;
  Vst3RunLoop& operator=(const Vst3RunLoop&) = delete;

  // Registers the descriptor's handler and the timer with the host's loop; false
  // while another handler is registered.
  bool Register(IRunLoopHandler& handler, int fd, unsigned intervalMs) override;
  void Unregister(IRunLoopHandler& handler) override;

  void PLUGIN_API onFDIsSet(Steinberg::Linux::FileDescriptor fd) override;
  void PLUGIN_API onTimer() override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return ++mReferences; }
  Steinberg::uint32 PLUGIN_API release() override { return --mReferences; }

private:
  Steinberg::IPtr<Steinberg::Linux::IRunLoop> mHostLoop;
  IRunLoopHandler* mHandler = nullptr;
  std::atomic<Steinberg::uint32> mReferences{0};
};
} // namespace iplug
