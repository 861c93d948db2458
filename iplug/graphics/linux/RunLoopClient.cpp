/*
 * Connects the host's run loop to two callbacks. Register hands this object to the run loop as
 * both the descriptor's handler and the timer's handler, and the loop's calls to onFDIsSet and
 * onTimer forward to the stored functions. The destructor unregisters, so the loop keeps no
 * pointer to a freed object.
 */
#include "RunLoopClient.h"

namespace iplug
{
using namespace Steinberg;

RunLoopClient::RunLoopClient(std::function<void()> onEvents, std::function<void()> onTimer)
  : mOnEvents(std::move(onEvents))
  , mOnTimer(std::move(onTimer))
{
}

RunLoopClient::~RunLoopClient() { Unregister(); }

bool RunLoopClient::Register(Linux::IRunLoop* runLoop, int fd, uint64 timerIntervalMs)
{
  // Any earlier registration is withdrawn first, so the object is never left in two run loops.
  Unregister();
  if (runLoop == nullptr)
    return false;
  if (runLoop->registerEventHandler(this, fd) != kResultOk)
    return false;
  if (runLoop->registerTimer(this, timerIntervalMs) != kResultOk)
  {
    // Undoes the descriptor's handler, so a refused timer leaves nothing registered.
    runLoop->unregisterEventHandler(this);
    return false;
  }
  mRunLoop = runLoop;
  return true;
}

void RunLoopClient::Unregister()
{
  if (mRunLoop == nullptr)
    return;
  mRunLoop->unregisterTimer(this);
  mRunLoop->unregisterEventHandler(this);
  mRunLoop = nullptr;
}

void PLUGIN_API RunLoopClient::onFDIsSet(Linux::FileDescriptor /*fd*/)
{
  if (mOnEvents)
    mOnEvents();
}

void PLUGIN_API RunLoopClient::onTimer()
{
  if (mOnTimer)
    mOnTimer();
}

tresult PLUGIN_API RunLoopClient::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  // FUnknown is a base of both interfaces, so it is answered through IEventHandler to pick one.
  if (answerInterface<Linux::IEventHandler>(iid, obj, this) || answerInterface<Linux::ITimerHandler>(iid, obj, this) ||
      answerInterface<FUnknown, Linux::IEventHandler>(iid, obj, this))
    return kResultOk;
  return noInterface(obj);
}
} // namespace iplug
