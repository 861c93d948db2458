// Sizes, alignments and member offsets of every structure that crosses the
// interface, with the values the VST 3 SDK's own structure check gives for 64-bit
// platforms (the same on Windows and Linux). A host reads these records by offset.
#include "vst3sdk/pluginterfaces/AudioProcessor.h"
#include "vst3sdk/pluginterfaces/IContextMenu.h"
#include "vst3sdk/pluginterfaces/IEditController.h"
#include "vst3sdk/pluginterfaces/PlugView.h"
#include "vst3sdk/pluginterfaces/PluginFactory.h"
#include "vst3sdk/pluginterfaces/Units.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// One checked structure: its name for the failure message, its size and alignment as this build
// measures them, and the values the interface fixes for them.
struct Layout
{
  const char* name;
  std::size_t size;
  std::size_t alignment;
  std::size_t expectedSize;
  std::size_t expectedAlignment;
};

// Stringizes the type and measures it with sizeof and alignof in the compiled build, so the test
// checks how this compiler lays the structure out, not numbers written by hand.
#define LAYOUT(Type, size, alignment)                                                                                  \
  Layout { #Type, sizeof(Type), alignof(Type), size, alignment }

// A host reads these records by offset, so any drift in size or alignment makes it read wrong
// fields; the table holds all seventeen structures so one run reports every mismatch.
TEST(AbiLayout, StructureSizesAndAlignmentsMatchTheSdk)
{
  // Example: ProcessSetup holds two 32-bit fields, maxSamplesPerBlock at 8 and a double sampleRate
  // at 16, giving 24 bytes aligned to 8; records of 32-bit and narrower fields only, such as
  // ViewRect, align to 4.
  const Layout layouts[] = {
    LAYOUT(PFactoryInfo, 452, 4),  LAYOUT(PClassInfo, 116, 4),
    LAYOUT(PClassInfo2, 440, 4),   LAYOUT(PClassInfoW, 696, 4),
    LAYOUT(ProcessSetup, 24, 8),   LAYOUT(AudioBusBuffers, 24, 8),
    LAYOUT(ProcessData, 80, 8),    LAYOUT(BusInfo, 276, 4),
    LAYOUT(RoutingInfo, 12, 4),    LAYOUT(IContextMenuItem, 264, 4),
    LAYOUT(ParameterInfo, 792, 8), LAYOUT(FrameRate, 8, 4),
    LAYOUT(Chord, 4, 2),           LAYOUT(ProcessContext, 112, 8),
    LAYOUT(UnitInfo, 268, 4),      LAYOUT(ProgramListInfo, 264, 4),
    LAYOUT(ViewRect, 16, 4),
  };
  // EXPECT rather than ASSERT, so one wrong structure does not hide the others.
  for (const Layout& layout : layouts)
  {
    EXPECT_EQ(layout.size, layout.expectedSize) << layout.name;
    EXPECT_EQ(layout.alignment, layout.expectedAlignment) << layout.name;
  }
}

struct Offset
{
  const char* member;
  std::size_t offset;
  std::size_t expected;
};

// Joins type and member as "Type::member" so a failing row names both.
#define OFFSET(Type, member, expected)                                                                                 \
  Offset { #Type "::" #member, offsetof(Type, member), expected }

TEST(AbiLayout, MemberOffsetsMatchTheSdk)
{
  // Worked example: String128 is 256 bytes (checked below), so in ParameterInfo title at 4 is
  // followed by shortTitle at 260 = 4 + 256, units at 516 and stepCount at 772; channelBuffers32
  // and channelBuffers64 are both expected at 16, so they overlap.
  const Offset offsets[] = {
    OFFSET(PFactoryInfo, url, 64),
    OFFSET(PFactoryInfo, email, 320),
    OFFSET(PFactoryInfo, flags, 448),
    OFFSET(PClassInfo, cardinality, 16),
    OFFSET(PClassInfo, category, 20),
    OFFSET(PClassInfo, name, 52),
    OFFSET(PClassInfo2, classFlags, 116),
    OFFSET(PClassInfo2, subCategories, 120),
    OFFSET(PClassInfo2, vendor, 248),
    OFFSET(PClassInfo2, version, 312),
    OFFSET(PClassInfo2, sdkVersion, 376),
    OFFSET(PClassInfoW, name, 52),
    OFFSET(PClassInfoW, classFlags, 180),
    OFFSET(PClassInfoW, subCategories, 184),
    OFFSET(PClassInfoW, vendor, 312),
    OFFSET(PClassInfoW, version, 440),
    OFFSET(PClassInfoW, sdkVersion, 568),
    OFFSET(ProcessSetup, maxSamplesPerBlock, 8),
    OFFSET(ProcessSetup, sampleRate, 16),
    OFFSET(AudioBusBuffers, silenceFlags, 8),
    OFFSET(AudioBusBuffers, channelBuffers32, 16),
    OFFSET(AudioBusBuffers, channelBuffers64, 16),
    OFFSET(ProcessData, numOutputs, 16),
    OFFSET(ProcessData, inputs, 24),
    OFFSET(ProcessData, outputs, 32),
    OFFSET(ProcessData, inputParameterChanges, 40),
    OFFSET(ProcessData, outputParameterChanges, 48),
    OFFSET(ProcessData, inputEvents, 56),
    OFFSET(ProcessData, outputEvents, 64),
    OFFSET(ProcessData, processContext, 72),
    OFFSET(BusInfo, channelCount, 8),
    OFFSET(BusInfo, name, 12),
    OFFSET(BusInfo, busType, 268),
    OFFSET(BusInfo, flags, 272),
    OFFSET(RoutingInfo, channel, 8),
    OFFSET(ParameterInfo, title, 4),
    OFFSET(ParameterInfo, shortTitle, 260),
    OFFSET(ParameterInfo, units, 516),
    OFFSET(ParameterInfo, stepCount, 772),
    OFFSET(ParameterInfo, defaultNormalizedValue, 776),
    OFFSET(ParameterInfo, unitId, 784),
    OFFSET(ParameterInfo, flags, 788),
    OFFSET(ProcessContext, sampleRate, 8),
    OFFSET(ProcessContext, tempo, 72),
    OFFSET(ProcessContext, timeSigNumerator, 80),
    OFFSET(ProcessContext, chord, 88),
    OFFSET(ProcessContext, smpteOffsetSubframes, 92),
    OFFSET(ProcessContext, frameRate, 96),
    OFFSET(ProcessContext, samplesToNextClock, 104),
    OFFSET(UnitInfo, name, 8),
    OFFSET(UnitInfo, programListId, 264),
    OFFSET(ProgramListInfo, name, 4),
    OFFSET(ProgramListInfo, programCount, 260),
    OFFSET(IContextMenuItem, tag, 256),
    OFFSET(IContextMenuItem, flags, 260),
    OFFSET(ViewRect, bottom, 12),
  };
  // Every row is checked even after a failure, each message naming its member.
  for (const Offset& offset : offsets)
    EXPECT_EQ(offset.offset, offset.expected) << offset.member;
}

// Widths the records above are built from: 16-bit characters, 128-character strings of 256 bytes,
// 16-byte identifiers, one-byte booleans and 64-bit speaker arrangements.
TEST(AbiLayout, TextAndIdentifierTypesHaveTheirFixedWidths)
{
  EXPECT_EQ(sizeof(char16), 2u);
  EXPECT_EQ(sizeof(TChar), 2u);
  EXPECT_EQ(sizeof(String128), 256u);
  EXPECT_EQ(sizeof(TUID), 16u);
  EXPECT_EQ(sizeof(FUID), 16u);
  EXPECT_EQ(sizeof(TBool), 1u);
  EXPECT_EQ(sizeof(SpeakerArrangement), 8u);
}

// The tresult values differ by platform; on Windows the table gives 32-bit patterns, elsewhere
// small signed integers. In both, kResultOk and kResultTrue are 0 and kResultFalse is 1.
TEST(AbiLayout, ResultCodesAreThoseOfThePlatform)
{
  // windows is unsigned so that hex literals above the signed 32-bit range need no conversion in
  // the table.
  struct Code
  {
    const char* name;
    tresult value;
    std::uint32_t windows;
    std::int32_t linuxValue;
  };
  const Code codes[] = {
    {"kNoInterface", kNoInterface, 0x80004002u, -1},
    {"kResultOk", kResultOk, 0, 0},
    {"kResultTrue", kResultTrue, 0, 0},
    {"kResultFalse", kResultFalse, 1, 1},
    {"kInvalidArgument", kInvalidArgument, 0x80070057u, 2},
    {"kNotImplemented", kNotImplemented, 0x80004001u, 3},
    {"kInternalError", kInternalError, 0x80004005u, 4},
    {"kNotInitialized", kNotInitialized, 0x8000FFFFu, 5},
    {"kOutOfMemory", kOutOfMemory, 0x8007000Eu, 6},
  };
  for (const Code& code : codes)
  {
#if defined(_WIN32)
    // Casting tresult to uint32 compares bit patterns, so a negative code matches its hex form.
    EXPECT_EQ(static_cast<std::uint32_t>(code.value), code.windows) << code.name;
#else
    // Off Windows the signed values are compared directly, e.g. kNoInterface is -1.
    EXPECT_EQ(code.value, code.linuxValue) << code.name;
#endif
  }
}
} // namespace
