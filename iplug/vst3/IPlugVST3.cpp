/*
 * Binds the plug-in to VST3 as one object that is component, processor and controller. initialize
 * builds the buses from the widest configurations, registers the bypass parameter and then the
 * plug-in's own, and names the host. setBusArrangements can later rebuild the buses from a
 * configuration that matches the host's request. Host values arrive through setParamNormalized and
 * process; editor values leave through SendParameterValueFromUI to performEdit. The state is the
 * plug-in's block followed by a 32-bit bypass flag, and restoring it pushes the loaded values into
 * the controller's parameters. mView tracks the single editor view from createView until
 * ViewDestroyed.
 */
#include "iplug/vst3/IPlugVST3.h"

#include "iplug/vst3/IPlugVST3View.h"
#include "vst3sdk/String16.h"
#include "vst3sdk/pluginterfaces/BStream.h"
#include "vst3sdk/pluginterfaces/IContextMenu.h"
#include "vst3sdk/pluginterfaces/IHostApplication.h"
#include "vst3sdk/pluginterfaces/Speakers.h"

#include <algorithm>
#include <cstring>

namespace iplug
{
using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{
// One channel maps to mono and two to stereo; any other count gets an empty arrangement.
SpeakerArrangement ArrangementFor(std::int32_t channels)
{
  return channels == 1 ? SpeakerArr::kMono : channels == 2 ? SpeakerArr::kStereo : SpeakerArr::kEmpty;
}

// The configuration with the most buses of a direction; the later one on a tie.
const IOConfig* WidestConfig(const ChannelIoConfigs& io, ERoute direction)
{
  const IOConfig* widest = nullptr;
  for (const IOConfig& config : io.mConfigs)
  {
    const auto& buses = direction == kInput ? config.mInputBuses : config.mOutputBuses;
    // With 1, 2 and 2 input buses the third configuration wins, because >= gives ties to the later
    // one; no configurations at all give null.
    if (!widest || buses.size() >= (direction == kInput ? widest->mInputBuses : widest->mOutputBuses).size())
      widest = &config;
  }
  return widest;
}
} // namespace

IPlugVST3::IPlugVST3(const InstanceContext&, const PluginConfig& config)
  : IPlugAPIBase(config)
  , IPlugVST3ProcessorBase(config, *this)
{
}

IPlugVST3::~IPlugVST3() = default;

tresult PLUGIN_API IPlugVST3::initialize(FUnknown* context)
{
  // The base is initialised first, and its failure returns kResultFalse before any bus or
  // parameter exists.
  if (SingleComponentEffect::initialize(context) != kResultOk)
    return kResultFalse;
  // Inputs and outputs may come from different configurations; when there are no configurations,
  // no buses are made.
  const IOConfig* inputs = WidestConfig(IOConfigs(), kInput);
  const IOConfig* outputs = WidestConfig(IOConfigs(), kOutput);
  if (inputs && outputs)
    CreateBuses(*inputs, *outputs);
  CreateParameters();
  // The host is named only while still unknown, so a second initialize keeps the first answer.
  if (GetHost() == kHostUninit)
    IdentifyHost(context);
  NotifyAllParamsChanged(kReset);
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::terminate()
{
  mBypassParameter = nullptr;
  return SingleComponentEffect::terminate();
}

void IPlugVST3::CreateBuses(const IOConfig& inputs, const IOConfig& outputs)
{
  removeAudioBusses();
  for (std::size_t i = 0; i < inputs.mInputBuses.size(); ++i)
    addAudioInput(u"Input", ArrangementFor(inputs.mInputBuses[i].mNChans), i == 0 ? kMain : kAux,
                  i == 0 ? static_cast<uint32>(BusInfo::kDefaultActive) : 0u);
  for (std::size_t i = 0; i < outputs.mOutputBuses.size(); ++i)
    addAudioOutput(u"Output", ArrangementFor(outputs.mOutputBuses[i].mNChans), i == 0 ? kMain : kAux,
                   i == 0 ? static_cast<uint32>(BusInfo::kDefaultActive) : 0u);
}

void IPlugVST3::CreateParameters()
{
  UnitInfo root{};
  root.id = kRootUnitId;
  root.parentUnitId = kNoParentUnitId;
  copyAsciiToString16(root.name, kString128Capacity, "Root");
  root.programListId = kNoProgramListId;
  addUnit(root);

  auto bypass = std::make_unique<IPlugVST3BypassParameter>();
  // mParameters owns the bypass parameter; mBypassParameter is a non-owning pointer to it for
  // restoreComponentState.
  mBypassParameter = bypass.get();
  mParameters.addParameter(std::move(bypass));
  for (std::int32_t i = 0; i < NParams(); ++i)
    mParameters.addParameter(std::make_unique<IPlugVST3Parameter>(*ParamAt(i), static_cast<ParamID>(i)));
}

void IPlugVST3::IdentifyHost(FUnknown* context)
{
  String128 wideName{};
  char name[kString128Capacity] = {};
  // Without an IHostApplication, or when getName fails, SetHost still runs with the untouched name
  // buffer and version 0.
  if (IPtr<IHostApplication> host = Steinberg::queryInterface<IHostApplication>(context);
      host && host->getName(wideName) == kResultOk)
    copyString16ToAscii(name, kString128Capacity, wideName);
  SetHost(name, 0);
}

tresult PLUGIN_API IPlugVST3::setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                                 int32 numOuts)
{
  // These hosts ask for arrangements the effect has no configuration for and then
  // use it regardless; agreeing keeps them working with the buses as they are.
  if (GetHost() == kHostArdour || GetHost() == kHostMixbus)
    return kResultOk;
  const ChannelIoConfigs& io = IOConfigs();
  // Negative counts, more buses than the configurations allow, and a count with a null array are
  // refused before any array is read.
  if (numIns < 0 || numOuts < 0 || numIns > io.mMaxInputBuses || numOuts > io.mMaxOutputBuses ||
      (numIns > 0 && !inputs) || (numOuts > 0 && !outputs))
    return kResultFalse;

  // A configuration matches on bus count and on each bus's channel count, not on speaker layout. A
  // request for one stereo input and one stereo output matches a configuration with one 2-channel
  // input bus and one 2-channel output bus.
  auto matches = [](const std::vector<IBusInfo>& buses, const SpeakerArrangement* requested, int32 count)
  {
    if (static_cast<int32>(buses.size()) != count)
      return false;
    for (int32 i = 0; i < count; ++i)
      if (buses[static_cast<std::size_t>(i)].mNChans != SpeakerArr::getChannelCount(requested[i]))
        return false;
    return true;
  };
  const auto found =
    std::find_if(io.mConfigs.begin(), io.mConfigs.end(),
                 [&](const IOConfig& config) {
                   return matches(config.mInputBuses, inputs, numIns) && matches(config.mOutputBuses, outputs, numOuts);
                 });
  if (found == io.mConfigs.end())
    return kResultFalse;
  // The first matching configuration supplies both directions.
  CreateBuses(*found, *found);
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::canProcessSampleSize(int32 symbolicSampleSize)
{
  return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64 ? kResultOk : kResultFalse;
}

uint32 PLUGIN_API IPlugVST3::getLatencySamples() { return static_cast<uint32>(std::max(Latency(), 0)); }

uint32 PLUGIN_API IPlugVST3::getTailSamples() { return 0; }

tresult PLUGIN_API IPlugVST3::setupProcessing(ProcessSetup* setup)
{
  if (!setup)
    return kInvalidArgument;
  // The base setupProcessing runs only after the processor has accepted the setup.
  if (!SetupProcessing(*setup))
    return kResultFalse;
  SingleComponentEffect::setupProcessing(setup);
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::setProcessing(TBool state)
{
  // Only stopping resets the processing state; starting needs nothing.
  if (!state)
    ResetProcessing();
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::process(ProcessData* data)
{
  if (!data)
    return kInvalidArgument;
  // Parameter changes are applied before the buffers, so this block already uses them.
  ApplyQueuedParamChanges(data->inputParameterChanges);
  ProcessBuffers(*data);
  return kResultOk;
}

void IPlugVST3::ReportLatency(std::int32_t samples)
{
  IPlugProcessor::ReportLatency(samples);
  // The host is asked to restart only when the component handler offers IComponentHandler;
  // otherwise the latency is just stored.
  if (IPtr<IComponentHandler> handler = Steinberg::queryInterface<IComponentHandler>(getComponentHandler()))
    handler->restartComponent(kLatencyChanged);
}

tresult PLUGIN_API IPlugVST3::setParamNormalized(ParamID id, ParamValue value)
{
  const tresult result = SingleComponentEffect::setParamNormalized(id, value);
  // Only ids below NParams() reach the plug-in's parameters and the editor; any other id changes
  // only the base's copy.
  if (result == kResultOk && id < static_cast<ParamID>(NParams()))
  {
    // The value and the editor follow; the change hook runs when the host passes
    // the change through a process call.
    ParamAt(static_cast<std::int32_t>(id))->SetNormalized(value);
    SendParameterValueFromDelegate(static_cast<std::int32_t>(id), value, true);
  }
  return result;
}

void IPlugVST3::BeginParamEdit(std::int32_t paramIdx) { beginEdit(static_cast<ParamID>(paramIdx)); }

void IPlugVST3::EndParamEdit(std::int32_t paramIdx) { endEdit(static_cast<ParamID>(paramIdx)); }

IPlugView* PLUGIN_API IPlugVST3::createView(FIDString name)
{
  // Only one view exists at a time: a second request before ViewDestroyed answers null.
  if (!HasUI() || name == nullptr || std::strcmp(name, ViewType::kEditor) != 0 || mView != nullptr)
    return nullptr;
  mView = new IPlugVST3View(*this);
  return mView;
}

#if defined(__linux__)
IHostRunLoop* IPlugVST3::GetHostRunLoop() const { return mView != nullptr ? mView->GetRunLoop() : nullptr; }
#endif

void IPlugVST3::ViewDestroyed(IPlugVST3View* view)
{
  if (mView == view)
    mView = nullptr;
}

WindowSize IPlugVST3::EditorResizeFromUI(std::int32_t windowWidth, std::int32_t windowHeight)
{
  // Without a view, the requested size is accepted as it is.
  if (mView == nullptr)
    return {windowWidth, windowHeight};
  return mView->ResizeFromEditor(windowWidth, windowHeight);
}

void IPlugVST3::PopupHostContextMenuForParam(std::int32_t paramIdx, float x, float y)
{
  if (mView == nullptr || ParamAt(paramIdx) == nullptr)
    return;
  IPtr<IComponentHandler3> handler = Steinberg::queryInterface<IComponentHandler3>(getComponentHandler());
  if (!handler)
    return;
  const ParamID id = static_cast<ParamID>(paramIdx);
  // The menu comes with one reference for us; these controls add no items to it.
  if (IContextMenu* menu = handler->createContextMenu(mView, &id))
  {
    // The coordinates are truncated to whole view pixels.
    menu->popup(static_cast<UCoord>(x), static_cast<UCoord>(y));
    menu->release();
  }
}

void IPlugVST3::SendParameterValueFromUI(std::int32_t paramIdx, double normalizedValue)
{
  // The controller's copy is set first, then performEdit informs the host.
  if (Parameter* parameter = getParameterObject(static_cast<ParamID>(paramIdx)))
    parameter->setNormalized(normalizedValue);
  performEdit(static_cast<ParamID>(paramIdx), normalizedValue);
}

tresult IPlugVST3::saveComponentState(IBStream* state)
{
  if (!state)
    return kInvalidArgument;
  IStateBuffer buffer;
  if (!SaveState(buffer))
    return kResultFalse;
  // Example: the saved block is followed by 1 when the host bypass is on and by 0 when it is off.
  buffer.Put(static_cast<int32>(GetHostBypass() ? 1 : 0));
  state->write(const_cast<std::uint8_t*>(buffer.Data()), buffer.Size(), nullptr);
  return kResultOk;
}

tresult IPlugVST3::restoreComponentState(IBStream* state)
{
  if (!state)
    return kInvalidArgument;
  // WaveLab reports failure for its final piece while still delivering the bytes.
  const bool keepFailedPieces = GetHost() == kHostWaveLab;
  IStateBuffer buffer;
  constexpr int32 kPiece = 128;
  // A stream that never runs dry (a host's stream that ignores its end) would
  // otherwise hold the host's thread and grow the buffer for ever. A megabyte is far
  // beyond any state the plug-ins of this framework write.
  constexpr int kMaxStateBytes = 1 << 20;
  std::uint8_t piece[kPiece];
  // With 128-byte pieces, the loop reads at most 8192 of them before the 1 MB cap stops it.
  while (buffer.Size() < kMaxStateBytes)
  {
    int32 read = 0;
    const tresult result = state->read(piece, kPiece, &read);
    // A host may report a count outside 0 to 128; the clamp keeps PutBytes within piece.
    read = std::clamp(read, 0, kPiece);
    if (result != kResultOk && !keepFailedPieces)
      break;
    if (read == 0)
      break;
    buffer.PutBytes(piece, static_cast<std::size_t>(read));
  }

  // LoadState answers the offset just after the block, or a negative value when the block ended
  // early.
  const int position = LoadState(buffer, 0);
  int32 bypassFlag = 0;
  bool complete = position >= 0;
  if (complete) // after a block that ended early there is no flag to look for
  {
    // The flag is read from the stream at that offset, not from the copied buffer; a short read
    // leaves it at 0.
    state->seek(position, IBStream::kIBSeekSet, nullptr);
    int32 read = 0;
    if (state->read(&bypassFlag, sizeof(bypassFlag), &read) != kResultOk)
      return kResultFalse;
    if (read != static_cast<int32>(sizeof(bypassFlag)))
      bypassFlag = 0;
  }

  // Each plug-in parameter's controller copy takes the loaded value, so the host sees the restored
  // state.
  for (std::int32_t i = 0; i < NParams(); ++i)
    if (Parameter* parameter = getParameterObject(static_cast<ParamID>(i)))
      parameter->setNormalized(ParamAt(i)->GetNormalized());
  if (mBypassParameter)
    mBypassParameter->setNormalized(std::clamp(static_cast<double>(bypassFlag), 0.0, 1.0));
  OnStateLoaded();
  // An incomplete block still updates the parameters and calls OnStateLoaded, but the call reports
  // kResultFalse.
  return complete ? kResultOk : kResultFalse;
}

tresult IPlugVST3::restoreControllerState(IBStream*) { return kResultOk; }

tresult IPlugVST3::saveControllerState(IBStream*) { return kResultOk; }

tresult PLUGIN_API IPlugVST3::setComponentState(IBStream*) { return kResultOk; }

tresult PLUGIN_API IPlugVST3::getMidiControllerAssignment(int32, int16, CtrlNumber, ParamID*) { return kResultFalse; }

tresult PLUGIN_API IPlugVST3::setChannelContextInfos(IAttributeList*) { return kResultOk; }

tresult PLUGIN_API IPlugVST3::queryInterface(const TUID iid, void** obj)
{
  // IMidiMapping and IInfoListener are answered here only when obj is non-null; every other
  // interface, and a null obj, goes to the base.
  if (obj &&
      (answerInterface<IMidiMapping>(iid, obj, this) || answerInterface<ChannelContext::IInfoListener>(iid, obj, this)))
    return kResultOk;
  return SingleComponentEffect::queryInterface(iid, obj);
}
} // namespace iplug
