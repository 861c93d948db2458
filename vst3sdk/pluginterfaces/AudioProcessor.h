#pragma once

#include "vst3sdk/pluginterfaces/Component.h"
#include "vst3sdk/pluginterfaces/IParameterChanges.h"
#include "vst3sdk/pluginterfaces/ProcessContext.h"

namespace Steinberg::Vst
{
// Category and sub-category of an audio effect's class info.
inline constexpr FIDString kVstAudioEffectClass = "Audio Module Class";
namespace PlugType
{
inline constexpr CString kFx = "Fx";
}

// Class flags of an audio effect's class info.
enum ComponentFlags : uint32
{
  kDistributable = 1 << 0,
  kSimpleModeSupported = 1 << 1
};

enum SymbolicSampleSizes : int32
{
  kSample32 = 0,
  kSample64
};

enum ProcessModes : int32
{
  kRealtime = 0,
  kPrefetch,
  kOffline
};

VST3_ABI_PACK_BEGIN

struct ProcessSetup
{
  int32 processMode;
  int32 symbolicSampleSize;
  int32 maxSamplesPerBlock;
  SampleRate sampleRate;
};

// The channels of one bus for one process call, 32-bit or 64-bit as the
// process data's symbolic sample size says.
struct AudioBusBuffers
{
  int32 numChannels;
  uint64 silenceFlags;
  union
  {
    Sample32** channelBuffers32;
    Sample64** channelBuffers64;
  };
};

class IEventList;

struct ProcessData
{
  int32 processMode;
  int32 symbolicSampleSize;
  int32 numSamples;
  int32 numInputs;
  int32 numOutputs;
  AudioBusBuffers* inputs;
  AudioBusBuffers* outputs;
  IParameterChanges* inputParameterChanges;
  IParameterChanges* outputParameterChanges;
  IEventList* inputEvents;
  IEventList* outputEvents;
  ProcessContext* processContext;
};

VST3_ABI_PACK_END

// The audio side of a component; process is called on the host's audio thread.
class IAudioProcessor : public FUnknown
{
public:
  virtual tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                                int32 numOuts) = 0;
  virtual tresult PLUGIN_API getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement* arr) = 0;
  virtual tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) = 0;
  virtual uint32 PLUGIN_API getLatencySamples() = 0;
  virtual tresult PLUGIN_API setupProcessing(ProcessSetup* setup) = 0;
  virtual tresult PLUGIN_API setProcessing(TBool state) = 0;
  virtual tresult PLUGIN_API process(ProcessData* data) = 0;
  virtual uint32 PLUGIN_API getTailSamples() = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IAudioProcessor, 0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D)

// Which fields of ProcessContext the processor wants the host to fill.
class IProcessContextRequirements : public FUnknown
{
public:
  virtual uint32 PLUGIN_API getProcessContextRequirements() = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IProcessContextRequirements, 0x2A654303, 0xEF764E3D, 0x95B5FE83, 0x730EF6D0)
} // namespace Steinberg::Vst
