/*
 * Turns one channel I/O configuration into an AAX component setup. AaxStemFormatForChannels maps a
 * bus's channel count to a stem format through a table indexed by that count. FillAaxSetupInfo
 * applies it to the main input and output buses and to each extra output bus, then copies the
 * fixed identifiers and flags from aax_effect. Bus 0 is read in both directions, so the
 * configuration needs at least one input and one output bus.
 */
#include "aax/AaxDescription.h"
#include "aax/AaxEffectValues.h"

#include <array>
#include <string>

std::int32_t AaxStemFormatForChannels(const iplug::IOConfig& config, iplug::ERoute direction, std::int32_t busIdx)
{
  // Index: channel count; counts without a layout map to none.
  constexpr std::array<AAX_EStemFormat, 17> kStemFormats = {
    AAX_eStemFormat_None,        AAX_eStemFormat_Mono,        AAX_eStemFormat_Stereo, AAX_eStemFormat_LCR,
    AAX_eStemFormat_Ambisonics1, AAX_eStemFormat_5_0,         AAX_eStemFormat_5_1,    AAX_eStemFormat_7_0,
    AAX_eStemFormat_7_1,         AAX_eStemFormat_Ambisonics2, AAX_eStemFormat_7_1_2,  AAX_eStemFormat_None,
    AAX_eStemFormat_None,        AAX_eStemFormat_None,        AAX_eStemFormat_None,   AAX_eStemFormat_None,
    AAX_eStemFormat_Ambisonics3,
  };
  // busIdx is not checked against the bus count here.
  const auto& buses = direction == iplug::kInput ? config.mInputBuses : config.mOutputBuses;
  const std::int32_t channels = buses[static_cast<std::size_t>(busIdx)].mNChans;
  // Negative counts and counts of 17 or more give none, as do the gaps in the table: 12 channels
  // hit a none entry.
  return channels >= 0 && static_cast<std::size_t>(channels) < kStemFormats.size()
           ? kStemFormats[static_cast<std::size_t>(channels)]
           : AAX_eStemFormat_None;
}

void FillAaxSetupInfo(const iplug::IOConfig& config, AAX_CTypeID nativeTypeId, AAX_CTypeID audioSuiteTypeId,
                      iplug::AaxComponentSetup& setupInfo)
{
  using namespace aax_effect;
  setupInfo.mMainInputStem = AaxStemFormatForChannels(config, iplug::kInput, 0);
  setupInfo.mMainOutputStem = AaxStemFormatForChannels(config, iplug::kOutput, 0);

  // Every output bus after the main one is an auxiliary stem, so a single output bus gives 0 and
  // the loop does not run.
  setupInfo.mNumAuxOutputStems = static_cast<std::int32_t>(config.mOutputBuses.size()) - 1;
  // The kMaxAuxOutputStems bound keeps the writes inside the fixed-size arrays.
  for (std::int32_t k = 0; k < setupInfo.mNumAuxOutputStems && k < iplug::kMaxAuxOutputStems; ++k)
  {
    setupInfo.mAuxStemFormats[static_cast<std::size_t>(k)] = AaxStemFormatForChannels(config, iplug::kOutput, k + 1);
    // The main bus is output 1, so auxiliary k = 0, which is bus 1, is named "Output 2".
    setupInfo.mAuxStemNames[static_cast<std::size_t>(k)] = "Output " + std::to_string(k + 2);
  }

  setupInfo.mMakerId = kMakerId;
  setupInfo.mProductId = kProductId;
  setupInfo.mNativeTypeId = nativeTypeId;
  setupInfo.mAudioSuiteTypeId = audioSuiteTypeId;
  setupInfo.mBypassable = true;
  setupInfo.mInputMidiWanted = false;
  // Both MIDI names point into the static kMidiNodeName, so the text outlives the setup.
  setupInfo.mInputMidiName = kMidiNodeName.c_str();
  setupInfo.mInputMidiMask = 1;
  setupInfo.mOutputMidiWanted = false;
  setupInfo.mOutputMidiName = kMidiNodeName.c_str();
  setupInfo.mOutputMidiMask = 1;
  setupInfo.mTransportWanted = true;
  setupInfo.mReportedLatency = 0;
}
