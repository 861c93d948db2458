/*
 * Passes a Linux host's descriptor and timer callbacks to one registered handler. Callbacks reach
 * the handler only after Register succeeds. The destructor unregisters a handler that is still
 * registered, so the host's registrations are withdrawn before the object goes.
 */
#include "iplug/vst3/Vst3RunLoop.h"

#include <utility>

namespace iplug
{
using namespace Steinberg;

Vst3RunLoop::Vst3RunLoop(IPtr<Linux::IRunLoop> hostLoop)
  : mHostLoop(std::move(hostLoop))
{
}

Vst3RunLoop::~Vst3RunLoop()
{
  if (mHandler != nullptr)
    Unregister(*mHandler);
}

bool Vst3RunLoop::Register(IRunLoopHandler& handler, int fd, unsigned intervalMs)
{
  if (mHandler != nullptr)
    return false;
  // Registers the event handler first and the timer second. A failed timer undoes the event
  // registration, so a false result leaves nothing registered with the host.
  if (mHostLoop->registerEventHandler(this, fd) != kResultOk)
    return false;
  if (mHostLoop->registerTimer(this, intervalMs) != kResultOk)
  {
    mHostLoop->unregisterEventHandler(this);
    return false;
  }
  mHandler = &handler;
  return true;
}

void Vst3RunLoop::Unregister(IRunLoopHandler& handler)
{
  // A call for any handler other than the registered one is ignored.
  if (mHandler != &handler)
    return;
  mHostLoop->unregisterTimer(this);
  mHostLoop->unregisterEventHandler(this);
  mHandler = nullptr;
}

void PLUGIN_API Vst3RunLoop::onFDIsSet(Linux::FileDescriptor /*fd*/)
{
  if (mHandler != nullptr)
    mHandler->OnDescriptorReadable();
}

void PLUGIN_API Vst3RunLoop::onTimer()
{
  if (mHandler != nullptr)
    mHandler->OnTimer();
}

tresult PLUGIN_API Vst3RunLoop::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  // FUnknown is answered through IEventHandler to pick one of the two bases that both derive from
  // it.
  if (answerInterface<Linux::IEventHandler>(iid, obj, this) || answerInterface<Linux::ITimerHandler>(iid, obj, this) ||
      answerInterface<FUnknown, Linux::IEventHandler>(iid, obj, this))
    return kResultOk;
  return noInterface(obj);
}
} // namespace iplug
