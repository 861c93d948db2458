/*
 * Drives one plug-in instance through a host's life cycle. Open makes the factory's first class as
 * an IComponent, queries the same object for processor and controller, initialises it and installs
 * the handler. The calls in between pass straight through to the plug-in. mInitialized, mActive
 * and mProcessing record which steps succeeded, so close, which the destructor also runs, undoes
 * only those.
 */
#include "tools/vst3host/PluginSession.h"

#include "vst3sdk/String16.h"

namespace vst3host
{
std::string ToAscii(const char16* text)
{
  std::string ascii;
  // Stops at the first zero or on a null pointer. For example, "é1" gives "?1".
  for (; text != nullptr && *text != 0; ++text)
    ascii += *text < 0x80 ? static_cast<char>(*text) : '?';
  return ascii;
}

std::u16string ToString16(const std::string& text)
{
  std::u16string wide;
  for (const char c : text)
    wide += static_cast<char16>(static_cast<unsigned char>(c));
  return wide;
}

PluginSession::PluginSession(std::shared_ptr<Vst3Module> module, const std::string& hostName)
  : mModule(std::move(module))
  , mHost(hostName)
{
}

std::unique_ptr<PluginSession> PluginSession::Open(std::shared_ptr<Vst3Module> module, const std::string& hostName,
                                                   std::string* error)
{
  // Every failure returns null. A session already made is destroyed on return, and its
  // destructor's close undoes whatever had succeeded.
  const auto fail = [error](const char* reason) -> std::unique_ptr<PluginSession>
  {
    if (error != nullptr)
      *error = reason;
    return nullptr;
  };
  IPluginFactory* factory = module != nullptr ? module->factory() : nullptr;
  if (factory == nullptr)
    return fail("the module has no factory");
  PClassInfo info{};
  if (factory->countClasses() < 1 || factory->getClassInfo(0, &info) != kResultOk)
    return fail("the factory has no class");

  std::unique_ptr<PluginSession> session(new PluginSession(std::move(module), hostName));
  void* component = nullptr;
  if (factory->createInstance(info.cid, Vst::IComponent::iid.toTUID(), &component) != kResultOk || component == nullptr)
    return fail("the factory made no instance of its first class");
  // adopt takes over the reference createInstance returned, so that reference is not counted
  // twice.
  session->mComponent = IPtr<Vst::IComponent>::adopt(static_cast<Vst::IComponent*>(component));
  session->mProcessor = queryInterface<Vst::IAudioProcessor>(session->mComponent.get());
  session->mController = queryInterface<Vst::IEditController>(session->mComponent.get());
  if (!session->mProcessor || !session->mController)
    return fail("the instance lacks IAudioProcessor or IEditController");
  // One object is component and controller: it is initialised once.
  if (session->mComponent->initialize(&session->mHost) != kResultOk)
    return fail("the instance refused initialisation");
  // Set only after initialize succeeds, so close calls terminate only for an instance that was
  // initialised.
  session->mInitialized = true;
  session->mController->setComponentHandler(&session->mHandler);
  return session;
}

PluginSession::~PluginSession() { close(); }

void PluginSession::close()
{
  // Processing off, then deactivation, reverses start. Each step runs only when its flag shows the
  // earlier call took effect.
  if (mProcessing)
    setProcessing(false);
  if (mActive)
    setActive(false);
  // The handler is withdrawn before terminate, so the plug-in can drop its reference to an object
  // that dies with the session.
  if (mController)
    mController->setComponentHandler(nullptr);
  if (mInitialized)
    mComponent->terminate();
  mInitialized = false;
  // Resetting the pointers releases the session's references to the plug-in; mModule is released
  // later, when the session is destroyed.
  mController.reset();
  mProcessor.reset();
  mComponent.reset();
}

tresult PluginSession::setBusArrangements(std::vector<Vst::SpeakerArrangement> inputs,
                                          std::vector<Vst::SpeakerArrangement> outputs)
{
  return mProcessor->setBusArrangements(inputs.data(), static_cast<int32>(inputs.size()), outputs.data(),
                                        static_cast<int32>(outputs.size()));
}

tresult PluginSession::setupProcessing(int32 symbolicSampleSize, int32 maxFrames, double sampleRate, int32 processMode)
{
  Vst::ProcessSetup setup{processMode, symbolicSampleSize, maxFrames, sampleRate};
  return mProcessor->setupProcessing(&setup);
}

tresult PluginSession::setActive(bool active)
{
  const tresult result = mComponent->setActive(active ? 1 : 0);
  if (result == kResultOk)
    mActive = active;
  return result;
}

tresult PluginSession::setProcessing(bool processing)
{
  const tresult result = mProcessor->setProcessing(processing ? 1 : 0);
  // kNotImplemented also counts as a change of state, in line with start going on whatever
  // setProcessing answers.
  if (result == kResultOk || result == kNotImplemented)
    mProcessing = processing;
  return result;
}

tresult PluginSession::start(int32 symbolicSampleSize, int32 maxFrames, double sampleRate)
{
  tresult result = setupProcessing(symbolicSampleSize, maxFrames, sampleRate);
  if (result == kResultOk)
    result = setActive(true);
  // Hosts go on whatever setProcessing answers: the SDK's default answers not
  // implemented.
  if (result == kResultOk)
    setProcessing(true);
  return result;
}

tresult PluginSession::process(Vst::ProcessData& data) { return mProcessor->process(&data); }

std::optional<std::vector<std::uint8_t>> PluginSession::componentState()
{
  MemoryStream stream;
  // getState writes into a fresh stream, and its bytes are returned only when the call answers ok.
  if (mComponent->getState(&stream) != kResultOk)
    return std::nullopt;
  return stream.bytes();
}

tresult PluginSession::setComponentState(IBStream* stream) { return mComponent->setState(stream); }

std::vector<Vst::ParameterInfo> PluginSession::parameterInfos() const
{
  std::vector<Vst::ParameterInfo> infos;
  const int32 count = mController->getParameterCount();
  for (int32 index = 0; index < count; ++index)
  {
    Vst::ParameterInfo info{};
    // Indexes the plug-in refuses are skipped, so the list can be shorter than the count, and its
    // positions need not match the plug-in's indexes.
    if (mController->getParameterInfo(index, &info) == kResultOk)
      infos.push_back(info);
  }
  return infos;
}

std::optional<std::string> PluginSession::parameterText(Vst::ParamID id, Vst::ParamValue normalized) const
{
  Vst::String128 text{};
  if (mController->getParamStringByValue(id, normalized, text) != kResultOk)
    return std::nullopt;
  // Forces a terminator in the last unit in case the plug-in filled all 128.
  text[127] = 0;
  return ToAscii(text);
}

std::optional<Vst::ParamValue> PluginSession::parameterValue(Vst::ParamID id, const std::string& text) const
{
  Vst::String128 wide{};
  // The text is widened byte by byte and then copied into the fixed 128-unit buffer.
  copyString16(wide, ToString16(text).c_str());
  Vst::ParamValue value = 0.0;
  if (mController->getParamValueByString(id, wide, &value) != kResultOk)
    return std::nullopt;
  return value;
}
} // namespace vst3host
