// A small VST 3 module for testing the host itself: one class, a stereo gain with
// one parameter ("Gain", normalised n gives the factor 2n) whose component state is
// that normalised value as a float64. Its module entry and exit count their calls.
// On Windows it has an editor (ProbeView).
#include "vst3sdk/CPluginFactory.h"
#include "vst3sdk/SingleComponentEffect.h"
#include "vst3sdk/pluginterfaces/Speakers.h"

#include <cstring>

#if defined(_WIN32)
#include "tests/vst3host/ProbeView.h"
#endif

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// The host tests address this parameter as id 0.
constexpr ParamID kGainId = 0;
// Raised by the module entry and lowered by the exit. ProbeModuleCounter exports it so a test can
// see that loading ran the entry once.
int gModuleCounter = 0;

class ProbeEffect : public SingleComponentEffect
{
public:
  // The base initialisation must succeed first; otherwise no buses or parameter are added. The
  // default of 0.5 normalised gives a factor of 1.0, matching mGain's start value.
  tresult PLUGIN_API initialize(FUnknown* context) override
  {
    const tresult result = SingleComponentEffect::initialize(context);
    if (result != kResultOk)
      return result;
    addAudioInput(u"Input", SpeakerArr::kStereo);
    addAudioOutput(u"Output", SpeakerArr::kStereo);
    mParameters.addParameter(std::make_unique<Parameter>(u"Gain", kGainId, u"x", 0.5));
    return kResultOk;
  }

#if defined(_WIN32)
  IPlugView* PLUGIN_API createView(FIDString name) override
  {
    // Only the editor view type gets a view; a null name yields null.
    return name != nullptr && std::strcmp(name, ViewType::kEditor) == 0 ? CreateProbeView() : nullptr;
  }
#endif

  tresult PLUGIN_API canProcessSampleSize(int32 size) override
  {
    return size == kSample32 || size == kSample64 ? kResultOk : kResultFalse;
  }

  // Only the last point of the gain queue counts, and it applies to the whole block. For example,
  // points 0.1 at offset 0 and 0.75 at offset 2 give a factor of 1.5 for every sample. On an empty
  // queue the index is -1, getPoint fails and the gain stays.
  tresult PLUGIN_API process(ProcessData* data) override
  {
    if (data == nullptr)
      return kInvalidArgument;
    IParameterChanges* changes = data->inputParameterChanges;
    for (int32 q = 0; changes != nullptr && q < changes->getParameterCount(); ++q)
    {
      IParamValueQueue* queue = changes->getParameterData(q);
      int32 offset = 0;
      ParamValue value = 0.0;
      if (queue != nullptr && queue->getParameterId() == kGainId &&
          queue->getPoint(queue->getPointCount() - 1, &offset, &value) == kResultOk)
        mGain = 2.0 * value;
    }
    // Parameter changes are taken before this early return. That way a flush call with zero
    // samples or no buses still updates the gain.
    if (data->numSamples <= 0 || data->numInputs < 1 || data->numOutputs < 1)
      return kResultOk;
    // Only the channels present on both buses are written.
    const int32 channels = std::min(data->inputs[0].numChannels, data->outputs[0].numChannels);
    for (int32 c = 0; c < channels; ++c)
      for (int32 i = 0; i < data->numSamples; ++i)
        if (data->symbolicSampleSize == kSample64)
          data->outputs[0].channelBuffers64[c][i] = mGain * data->inputs[0].channelBuffers64[c][i];
        else
          data->outputs[0].channelBuffers32[c][i] = static_cast<float>(mGain * data->inputs[0].channelBuffers32[c][i]);
    return kResultOk;
  }

protected:
  // Saves the gain as its normalised value, 8 raw bytes of a double; a factor of 1.5 is stored as
  // 0.75.
  tresult saveComponentState(IBStream* state) override
  {
    double normalized = mGain / 2.0;
    return state != nullptr ? state->write(&normalized, sizeof normalized, nullptr) : kInvalidArgument;
  }

  tresult restoreComponentState(IBStream* state) override
  {
    double normalized = 0.0;
    int32 read = 0;
    // Anything but exactly 8 bytes read is refused, and the gain is left unchanged.
    if (state == nullptr || state->read(&normalized, sizeof normalized, &read) != kResultOk || read != 8)
      return kResultFalse;
    mGain = 2.0 * normalized;
    return kResultOk;
  }

private:
  // The factor itself; 1.0 corresponds to the normalised 0.5.
  double mGain = 1.0;
};

// The factory's create function: a new effect, handed out as its IAudioProcessor pointer.
FUnknown* CreateProbe(void*) { return static_cast<IAudioProcessor*>(new ProbeEffect); }

// strncpy writes at most Capacity bytes and zero-fills the rest of the field after shorter text.
template <int Capacity> void CopyText(char8 (&field)[Capacity], const char* text)
{
  std::strncpy(field, text, Capacity);
}
} // namespace

#if defined(_WIN32)
#define PROBE_EXPORT extern "C" __declspec(dllexport)
#else
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The first call builds the factory and keeps it in gPluginFactory. Later calls add a reference
// and return that same object.
PROBE_EXPORT IPluginFactory* PLUGIN_API GetPluginFactory()
{
  if (gPluginFactory != nullptr)
  {
    gPluginFactory->addRef();
    return gPluginFactory;
  }
  PFactoryInfo info{};
  CopyText(info.vendor, "Probe Works");
  info.flags = PFactoryInfo::kUnicode;
  auto* factory = new CPluginFactory(info);
  PClassInfo2 probe{};
  std::memcpy(probe.cid, FUID(0x50524F42, 0x45000000, 0x00000000, 0x00000001).toTUID(), sizeof(TUID));
  probe.cardinality = PClassInfo::kManyInstances;
  CopyText(probe.category, kVstAudioEffectClass);
  CopyText(probe.name, "Probe");
  CopyText(probe.subCategories, PlugType::kFx);
  CopyText(probe.version, "1.0.0");
  CopyText(probe.sdkVersion, kVstVersionString);
  factory->registerClass(&probe, CreateProbe);
  gPluginFactory = factory;
  return factory;
}

PROBE_EXPORT int ProbeModuleCounter() { return gModuleCounter; }

#if defined(_WIN32)
// Entry succeeds once the counter is positive. Exit succeeds as long as the counter does not drop
// below zero.
PROBE_EXPORT bool InitDll() { return ++gModuleCounter > 0; }
PROBE_EXPORT bool ExitDll() { return --gModuleCounter >= 0; }
#else
// A null library handle is refused before counting, so the counter stays unchanged.
PROBE_EXPORT bool ModuleEntry(void* library) { return library != nullptr && ++gModuleCounter > 0; }
PROBE_EXPORT bool ModuleExit() { return --gModuleCounter >= 0; }
#endif
