#include "LoadedAaxModule.h"

#include "AAX_Errors.h"

#include <algorithm>

namespace
{
std::string ModulePath()
{
  std::string path = AAX_MODULE_PATH;
#if defined(_WIN32)
  // The build's path is a Unix one; wine shows the Unix root as drive Z.
  std::replace(path.begin(), path.end(), '/', '\\');
  path = "Z:" + path;
#endif
  return path;
}
} // namespace

void LoadedAaxModule::SetUp()
{
  std::string error;
  mModule = AaxModule::Load(ModulePath(), &error);
  ASSERT_TRUE(mModule) << error;
  ASSERT_EQ(Exports().ACFStartup(&mHost), ACF_OK);
}

void LoadedAaxModule::TearDown()
{
  if (mModule)
    Exports().ACFShutdown(&mHost);
}

ACFRESULT LoadedAaxModule::Register() { return Exports().ACFRegisterPlugin(&mHost, &mDefinition); }

std::unique_ptr<AaxEffectInstance> LoadedAaxModule::MakeInstance(int component)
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

std::unique_ptr<AaxEffectInstance> LoadedAaxModule::MakeInitializedInstance(int component)
{
  std::unique_ptr<AaxEffectInstance> instance = MakeInstance(component);
  EXPECT_TRUE(instance->Valid());
  if (instance->Valid())
  {
    EXPECT_EQ(instance->Initialize(), AAX_SUCCESS);
  }
  return instance;
}
