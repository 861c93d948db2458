#pragma once

#include "AaxEffectInstance.h"
#include "AaxModule.h"
#include "AaxTestHost.h"

#include <gtest/gtest.h>

#include <memory>

// The built MORVANTE.aaxplugin, loaded through its exports and started up with the
// host's services.
class LoadedAaxModule : public testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

  const AaxExports& Exports() const { return mModule->Exports(); }
  // ACFRegisterPlugin with mHost.
  ACFRESULT Register();
  const RecordingEffectDescriptor& Effect() { return mHost.Collection().MadeEffects().front(); }
  // An instance in component 0 (mono) or 1 (stereo) of the registered effect.
  std::unique_ptr<AaxEffectInstance> MakeInstance(int component);
  // The same, initialised.
  std::unique_ptr<AaxEffectInstance> MakeInitializedInstance(int component);

  AaxTestHost mHost;
  std::unique_ptr<AaxModule> mModule;
  IACFPluginDefinition* mDefinition = nullptr;
};
