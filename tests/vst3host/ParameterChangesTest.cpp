/*
 * Tests for the host's parameter-change containers. A small helper reads every point back through
 * the plug-in interface. The tests then check three things: points stay sorted by offset,
 * out-of-range point reads are refused, and there is one queue per parameter, kept in the order
 * the parameters were first added.
 */
#include "tools/vst3host/ParameterChanges.h"

#include <gtest/gtest.h>

using namespace vst3host;

namespace
{
// Reads each point through IParamValueQueue, as a plug-in would. The -1 starting values make a
// getPoint that reports success without writing show up in the comparison.
std::vector<std::pair<int32, double>> Points(Vst::IParamValueQueue& queue)
{
  std::vector<std::pair<int32, double>> points;
  for (int32 i = 0; i < queue.getPointCount(); ++i)
  {
    int32 offset = -1;
    double value = -1.0;
    EXPECT_EQ(queue.getPoint(i, &offset, &value), kResultOk);
    points.emplace_back(offset, value);
  }
  return points;
}
} // namespace

TEST(ParamValueQueue, KeepsPointsInOffsetOrderAndReplacesAtEqualOffsets)
{
  ParamValueQueue queue(5);
  int32 index = -1;
  // A later point at a smaller offset goes in front, so 10 takes index 0. 50 then lands between
  // the two at index 1. A second point at offset 100 replaces the first in place at index 2 rather
  // than adding a fourth.
  queue.addPoint(100, 0.1, &index);
  EXPECT_EQ(index, 0);
  queue.addPoint(10, 0.2, &index);
  EXPECT_EQ(index, 0);
  queue.addPoint(50, 0.3, &index);
  EXPECT_EQ(index, 1);
  queue.addPoint(100, 0.4, &index);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(queue.getParameterId(), 5u);
  EXPECT_EQ(Points(queue), (std::vector<std::pair<int32, double>>{{10, 0.2}, {50, 0.3}, {100, 0.4}}));
}

TEST(ParamValueQueue, RefusesIndicesOutsideTheQueue)
{
  ParamValueQueue queue(1);
  int32 offset = 7;
  double value = 0.7;
  // On an empty queue, both index 0 and index -1 are out of range. The outputs keep their 7 and
  // 0.7.
  EXPECT_EQ(queue.getPoint(0, &offset, &value), kResultFalse);
  EXPECT_EQ(queue.getPoint(-1, &offset, &value), kResultFalse);
  EXPECT_EQ(offset, 7);
  EXPECT_EQ(value, 0.7);
}

TEST(ParameterChanges, OneQueuePerParameterInTheOrderFirstAdded)
{
  ParameterChanges changes;
  // Both add calls for parameter 6 go into its one queue, so two queues hold three points. Queue
  // order follows first appearance.
  changes.add(6, 0, 0.0);
  changes.add(0x10000, 0, 1.0);
  changes.add(6, 128, 1.0);
  ASSERT_EQ(changes.getParameterCount(), 2);
  EXPECT_EQ(changes.getParameterData(0)->getParameterId(), 6u);
  EXPECT_EQ(changes.getParameterData(0)->getPointCount(), 2);
  EXPECT_EQ(changes.getParameterData(1)->getParameterId(), 0x10000u);

  const Vst::ParamID id = 0x10000;
  int32 index = -1;
  // Asking for an existing id returns that queue and reports its index instead of making a new
  // one.
  EXPECT_EQ(changes.addParameterData(&id, &index), changes.getParameterData(1));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(changes.getParameterData(2), nullptr);
  EXPECT_EQ(changes.getParameterData(-1), nullptr);
  EXPECT_EQ(changes.addParameterData(nullptr, &index), nullptr);

  changes.clear();
  EXPECT_EQ(changes.getParameterCount(), 0);
}
