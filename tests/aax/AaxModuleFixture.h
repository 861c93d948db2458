#pragma once

#include "aaxsdk/AAX_Errors.h"
#include "tests/aaxhost/AaxEffectInstance.h"
#include "tests/aaxhost/AaxModule.h"
#include "tests/aaxhost/AaxTestHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// An AAX module as a host uses it, started up with the host's services; which module
// is the subclass's choice.
class AaxModuleFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    std::string error;
    mModule = OpenModule(&error);
    ASSERT_TRUE(mModule) << error;
    ASSERT_EQ(Exports().ACFStartup(&mHost), ACF_OK);
  }
  void TearDown() override
  {
    if (mModule)
      Exports().ACFShutdown(&mHost);
  }

  // Null, with the reason in `error`, when there is none to use.
  virtual std::unique_ptr<AaxModule> OpenModule(std::string* error) = 0;

  const AaxExports& Exports() const { return mModule->Exports(); }
  // ACFRegisterPlugin with mHost.
  ACFRESULT Register() { return Exports().ACFRegisterPlugin(&mHost, &mDefinition); }
  const RecordingEffectDescriptor& Effect() { return mHost.Collection().MadeEffects().front(); }
  // An instance in component 0 (mono) or 1 (stereo) of the registered effect.
  std::unique_ptr<AaxEffectInstance> MakeInstance(int component)
  {
    if (mHost.Collection().MadeEffects().empty())
    {
      EXPECT_EQ(Register(), ACF_OK);
    }
    const RecordingEffectDescriptor& effect = Effect();
    return std::make_unique<AaxEffectInstance>(
      *effect.Components().at(static_cast<std::size_t>(component)),
      effect.ProcPtr<AAX_CCreateEffectParametersProc>(kAAX_ProcPtrID_Create_EffectParameters));
  }
  // The same, initialised.
  std::unique_ptr<AaxEffectInstance> MakeInitializedInstance(int component)
  {
    std::unique_ptr<AaxEffectInstance> instance = MakeInstance(component);
    EXPECT_TRUE(instance->Valid());
    if (instance->Valid())
    {
      EXPECT_EQ(instance->Initialize(), AAX_SUCCESS);
    }
    return instance;
  }

  AaxTestHost mHost;
  std::unique_ptr<AaxModule> mModule;
  IACFPluginDefinition* mDefinition = nullptr;
};
