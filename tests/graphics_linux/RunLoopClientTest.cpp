/*
 * Tests RunLoopClient, which registers one object with a VST3 Linux run loop as both an event
 * handler for a file descriptor and a timer handler, each forwarding to its own callback. Register
 * adds both or, when either is refused, leaves neither registered. Unregister removes both, and
 * the loop gives back the references it held. queryInterface answers the two handler interfaces
 * and FUnknown. A pipe provides a descriptor the test can make readable on demand.
 */
#include "RunLoopClient.h"

#include "RunLoop.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using namespace Steinberg;

// A pipe whose read end the client watches.
struct Pipe
{
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe()
  {
    close(fds[0]);
    close(fds[1]);
  }
  void Write() const { EXPECT_EQ(write(fds[1], "x", 1), 1); }
  // Reading the single byte leaves the descriptor unreadable again, so the loop stops calling the
  // event callback.
  void Drain() const
  {
    char byte;
    EXPECT_EQ(read(fds[0], &byte, 1), 1);
  }
  int fds[2];
};

TEST(RunLoopClient, CalledForItsDescriptorAndItsTimerUntilUnregistered)
{
  Pipe pipe;
  vst3host::RunLoop loop;
  int events = 0;
  int ticks = 0;
  iplug::RunLoopClient client(
    [&]
    {
      pipe.Drain();
      ++events;
    },
    [&] { ++ticks; });
  // The descriptor is the pipe's read end, and the timer interval is 16 ms.
  ASSERT_TRUE(client.Register(&loop, pipe.fds[0], 16));
  EXPECT_EQ(loop.eventHandlers(), 1);
  EXPECT_EQ(loop.timerIntervals(), std::vector<Linux::TimerInterval>{16});

  // With the pipe still empty, 100 ms at 16 ms per tick gives timer calls but no event calls.
  loop.run(100);
  EXPECT_EQ(events, 0);
  EXPECT_GE(ticks, 3);
  pipe.Write();
  // One written byte must cause exactly one event call within the 1000 ms limit.
  EXPECT_TRUE(loop.runUntil([&] { return events == 1; }, 1000));

  client.Unregister();
  EXPECT_EQ(loop.eventHandlers(), 0);
  EXPECT_EQ(loop.timers(), 0);
  // A count of 1 after this addRef shows that no reference from the loop remains; the release that
  // follows restores the count.
  EXPECT_EQ(client.addRef(), 1u) << "the loop gave back its references";
  client.release();
  const int ticksBefore = ticks;
  pipe.Write();
  loop.run(50);
  // After unregistering, neither callback runs, although the pipe holds an unread byte.
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_EQ(events, 1);
}

// A loop that takes descriptors and refuses timers.
class RefusingTimers : public vst3host::RunLoop
{
public:
  // Refuses every timer while descriptor registration still works through the base class.
  tresult PLUGIN_API registerTimer(Linux::ITimerHandler*, Linux::TimerInterval) override { return kResultFalse; }
};

TEST(RunLoopClient, ARefusedTimerLeavesNothingRegistered)
{
  Pipe pipe;
  RefusingTimers loop;
  iplug::RunLoopClient client([] {}, [] {});
  // The descriptor handler must not stay registered when the timer is refused.
  EXPECT_FALSE(client.Register(&loop, pipe.fds[0], 16));
  EXPECT_FALSE(client.IsRegistered());
  EXPECT_EQ(loop.eventHandlers(), 0);
  // A null loop is refused.
  EXPECT_FALSE(client.Register(nullptr, pipe.fds[0], 16));
}

TEST(RunLoopClient, AnswersBothHandlerInterfaces)
{
  iplug::RunLoopClient client([] {}, [] {});
  void* object = nullptr;
  ASSERT_EQ(client.queryInterface(Linux::ITimerHandler::iid.toTUID(), &object), kResultOk);
  EXPECT_EQ(object, static_cast<Linux::ITimerHandler*>(&client));
  ASSERT_EQ(client.queryInterface(Linux::IEventHandler::iid.toTUID(), &object), kResultOk);
  EXPECT_EQ(object, static_cast<Linux::IEventHandler*>(&client));
  ASSERT_EQ(client.queryInterface(FUnknown::iid.toTUID(), &object), kResultOk);
  // An unsupported interface returns kNoInterface and sets the output pointer to null.
  EXPECT_EQ(client.queryInterface(Linux::IRunLoop::iid.toTUID(), &object), kNoInterface);
  EXPECT_EQ(object, nullptr);
  // Each of the three successful queries added a reference, so one release leaves 2.
  EXPECT_EQ(client.release(), 2u);
}
} // namespace
