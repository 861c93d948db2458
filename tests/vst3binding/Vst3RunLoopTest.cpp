/*
 * Tests iplug::Vst3RunLoop, which connects an IRunLoopHandler to the host's Linux run loop.
 * Register hands it a handler, a descriptor and a timer interval in milliseconds; it registers
 * itself with the host loop for both, and the loop's callbacks reach the handler until Unregister
 * or its destruction withdraws them. It holds a reference on the host loop while alive, takes one
 * handler at a time, and if the timer is refused, it leaves no descriptor registered. A pipe
 * supplies a descriptor that can be made readable on demand.
 */
#include "iplug/vst3/Vst3RunLoop.h"

#include "tools/vst3host/RunLoop.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using namespace Steinberg;

// A pipe whose read end the handler watches.
struct Pipe
{
  // fds[0] is the read end the handler watches, fds[1] the write end.
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe()
  {
    close(fds[0]);
    close(fds[1]);
  }
  void Write() const { EXPECT_EQ(write(fds[1], "x", 1), 1); }
  // Reading the byte back makes the descriptor unreadable again, so one write gives one event.
  void Drain() const
  {
    char byte;
    EXPECT_EQ(read(fds[0], &byte, 1), 1);
  }
  int fds[2];
};

// Counts its calls; drains the pipe when its descriptor is readable.
struct CountingHandler final : iplug::IRunLoopHandler
{
  explicit CountingHandler(const Pipe* pipe = nullptr)
    : mPipe(pipe)
  {
  }
  void OnDescriptorReadable() override
  {
    if (mPipe != nullptr)
      mPipe->Drain();
    ++mEvents;
  }
  void OnTimer() override { ++mTicks; }

  const Pipe* mPipe;
  int mEvents = 0;
  int mTicks = 0;
};

TEST(Vst3RunLoop, CallsTheHandlerForItsDescriptorAndItsTimerUntilUnregistered)
{
  Pipe pipe;
  vst3host::RunLoop loop;
  iplug::Vst3RunLoop runLoop(&loop);
  CountingHandler handler(&pipe);
  ASSERT_TRUE(runLoop.Register(handler, pipe.fds[0], 16));
  EXPECT_EQ(loop.eventHandlers(), 1);
  EXPECT_EQ(loop.timerIntervals(), std::vector<Linux::TimerInterval>{16});

  // Running 100 ms at a 16 ms interval gives at least 3 ticks; with nothing written, no event.
  loop.run(100);
  EXPECT_EQ(handler.mEvents, 0);
  EXPECT_GE(handler.mTicks, 3);
  pipe.Write();
  EXPECT_TRUE(loop.runUntil([&] { return handler.mEvents == 1; }, 1000));

  runLoop.Unregister(handler);
  EXPECT_EQ(loop.eventHandlers(), 0);
  EXPECT_EQ(loop.timers(), 0);
  // addRef answering 1 shows the host loop holds no reference any more; the release that follows
  // undoes the test's own addRef.
  EXPECT_EQ(runLoop.addRef(), 1u) << "the loop gave back its references";
  runLoop.release();
  const int ticksBefore = handler.mTicks;
  // After Unregister, neither the write nor the timer reaches the handler.
  pipe.Write();
  loop.run(50);
  EXPECT_EQ(handler.mTicks, ticksBefore);
  EXPECT_EQ(handler.mEvents, 1);
}

TEST(Vst3RunLoop, HoldsTheHostsLoopWhileItLivesAndWithdrawsOnItsWay)
{
  Pipe pipe;
  vst3host::RunLoop loop;
  CountingHandler handler;
  {
    iplug::Vst3RunLoop runLoop(&loop);
    EXPECT_EQ(loop.references(), 1);
    ASSERT_TRUE(runLoop.Register(handler, pipe.fds[0], 16));
  }
  EXPECT_EQ(loop.references(), 0);
  EXPECT_EQ(loop.eventHandlers(), 0);
  EXPECT_EQ(loop.timers(), 0);
}

// A loop that takes descriptors and refuses timers.
class RefusingTimers : public vst3host::RunLoop
{
public:
  tresult PLUGIN_API registerTimer(Linux::ITimerHandler*, Linux::TimerInterval) override { return kResultFalse; }
};

TEST(Vst3RunLoop, ARefusedTimerLeavesNothingRegistered)
{
  Pipe pipe;
  RefusingTimers loop;
  iplug::Vst3RunLoop runLoop(&loop);
  CountingHandler handler;
  // Register fails, and the descriptor registration made before the refused timer is gone too.
  EXPECT_FALSE(runLoop.Register(handler, pipe.fds[0], 16));
  EXPECT_EQ(loop.eventHandlers(), 0);
  EXPECT_EQ(loop.timers(), 0);
}

TEST(Vst3RunLoop, TakesOneHandlerAtATime)
{
  Pipe pipe;
  vst3host::RunLoop loop;
  iplug::Vst3RunLoop runLoop(&loop);
  CountingHandler first, second;
  ASSERT_TRUE(runLoop.Register(first, pipe.fds[0], 16));
  // A second handler is refused while one is registered, and unregistering it leaves the first in
  // place.
  EXPECT_FALSE(runLoop.Register(second, pipe.fds[0], 16));
  runLoop.Unregister(second);
  EXPECT_EQ(loop.timers(), 1) << "the registered handler stays";
  loop.run(50);
  EXPECT_GE(first.mTicks, 1);
  EXPECT_EQ(second.mTicks, 0);
}

TEST(Vst3RunLoop, AnswersBothHandlerInterfaces)
{
  vst3host::RunLoop loop;
  iplug::Vst3RunLoop runLoop(&loop);
  void* object = nullptr;
  ASSERT_EQ(runLoop.queryInterface(Linux::ITimerHandler::iid.toTUID(), &object), kResultOk);
  EXPECT_EQ(object, static_cast<Linux::ITimerHandler*>(&runLoop));
  ASSERT_EQ(runLoop.queryInterface(Linux::IEventHandler::iid.toTUID(), &object), kResultOk);
  EXPECT_EQ(object, static_cast<Linux::IEventHandler*>(&runLoop));
  ASSERT_EQ(runLoop.queryInterface(FUnknown::iid.toTUID(), &object), kResultOk);
  EXPECT_EQ(runLoop.queryInterface(Linux::IRunLoop::iid.toTUID(), &object), kNoInterface);
  // A failed query leaves the out pointer null.
  EXPECT_EQ(object, nullptr);
  // The three successful queries each added a reference and, as in the first test, the count
  // starts at zero, so release answers 2.
  EXPECT_EQ(runLoop.release(), 2u);
}
} // namespace
