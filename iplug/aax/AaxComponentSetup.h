#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/AAX_StemFormats.h"

#include <array>
#include <cstdint>
#include <string>

class AAX_IEffectDescriptor;

namespace iplug
{
constexpr std::int32_t kMaxAdditionalMIDINodes = 15;
constexpr std::int32_t kMaxAuxOutputStems = 32;
// The four-character code "none": an identifier that was not given.
constexpr AAX_CTypeID kAaxCodeNone = 0x6E6F6E65;

// How one component of an effect is described: its MIDI and transport nodes, meters,
// stems, identifiers and properties. The defaults describe a plain mono effect.
struct AaxComponentSetup
{
  bool mGlobalMidiWanted = false;
  const char* mGlobalMidiName = "GlobalMIDI";
  std::uint32_t mGlobalMidiMask = 0xFFFF;
  bool mInputMidiWanted = false;
  const char* mInputMidiName = "InputMIDI";
  std::uint32_t mInputMidiMask = 0xFFFF;
  std::int32_t mNumAdditionalInputMIDINodes = 0;
  bool mOutputMidiWanted = false;
  const char* mOutputMidiName = "OutputMIDI";
  std::uint32_t mOutputMidiMask = 0xFFFF;
  bool mTransportWanted = false;
  const char* mTransportName = "Transport";
  std::int32_t mMeterCount = 0;
  const AAX_CTypeID* mMeterIds = nullptr;
  std::int32_t mNumAuxOutputStems = 0;
  std::array<std::string, kMaxAuxOutputStems> mAuxStemNames{};
  std::array<std::int32_t, kMaxAuxOutputStems> mAuxStemFormats = AllMono();
  std::int32_t mHybridInputStemFormat = AAX_eStemFormat_None;
  std::int32_t mHybridOutputStemFormat = AAX_eStemFormat_None;
  std::int32_t mMainInputStem = AAX_eStemFormat_Mono;
  std::int32_t mMainOutputStem = AAX_eStemFormat_Mono;
  bool mHostEditorFlag = false;
  bool mBypassable = true;
  bool mSideChainWanted = false;
  AAX_CTypeID mMakerId = kAaxCodeNone;
  AAX_CTypeID mProductId = kAaxCodeNone;
  AAX_CTypeID mNativeTypeId = kAaxCodeNone;
  AAX_CTypeID mAudioSuiteTypeId = kAaxCodeNone;
  bool mMultiMonoAllowed = true;
  std::int32_t mReportedLatency = 0;

private:
  static constexpr std::array<std::int32_t, kMaxAuxOutputStems> AllMono()
  {
    std::array<std::int32_t, kMaxAuxOutputStems> formats{};
    formats.fill(AAX_eStemFormat_Mono);
    return formats;
  }
};

// Describes one component into `effect`: its context fields, auxiliary stems,
// properties and the binding's render callback, then adds it. Answers AAX_SUCCESS;
// a failing registration raises AAX::Exception::ResultError through
// AAX_CheckedResult. Limits that the setup exceeds are reported as assertions and
// held to.
AAX_Result DescribeAaxComponent(AAX_IEffectDescriptor* effect, const AaxComponentSetup& setupInfo);
} // namespace iplug
