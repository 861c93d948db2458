/*
 * Defines a test effect whose initialise, once the base class succeeds, adds one stereo audio bus
 * each way, a root unit and two parameters. It also makes protected accessors public so tests can
 * inspect what host calls set.
 */
#pragma once

#include "vst3sdk/SingleComponentEffect.h"
#include "vst3sdk/String16.h"
#include "vst3sdk/StringListParameter.h"
#include "vst3sdk/pluginterfaces/Speakers.h"

#include <memory>

// A single-component effect as a plug-in builds one: at initialise a stereo input
// and output bus, a unit "Root" and two parameters.
class TestEffect : public Steinberg::Vst::SingleComponentEffect
{
public:
  static constexpr Steinberg::Vst::ParamID kLevelId = 4;

  Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override
  {
    using namespace Steinberg::Vst;
    // The base initialise must succeed first; on failure its result is returned and nothing is
    // added.
    const Steinberg::tresult result = SingleComponentEffect::initialize(context);
    if (result != Steinberg::kResultOk)
      return result;
    addAudioInput(u"Input", SpeakerArr::kStereo);
    addAudioOutput(u"Output", SpeakerArr::kStereo);
    UnitInfo root{kRootUnitId, kNoParentUnitId, {}, kNoProgramListId};
    Steinberg::copyString16(root.name, u"Root");
    addUnit(root);
    // Bypass is added before Level, so it takes index 0 and Level index 1; the slot test reads
    // index 1 expecting kLevelId.
    auto bypass = std::make_unique<StringListParameter>(u"Bypass", 0x10000);
    bypass->appendString(u"off");
    bypass->appendString(u"on");
    mParameters.addParameter(std::move(bypass));
    mParameters.addParameter(std::make_unique<Parameter>(u"Level", kLevelId, u"dB", 0.5));
    return Steinberg::kResultOk;
  }

  using SingleComponentEffect::getBusList;
  using SingleComponentEffect::getComponentHandler;
  using SingleComponentEffect::getHostContext;
  using SingleComponentEffect::getProcessSetup;
};
