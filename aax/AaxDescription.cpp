/*
 * Registers the effect with the host's collection. AddAaxEffectNames splits the name text at line
 * feeds and adds each line as an effect name and as a package name. DescribeAaxEffect then adds
 * the category, one component per parsed I/O configuration that has type identifiers, and the two
 * creation procedures. Results are ORed together, so the effect itself is added only when every
 * earlier step answered AAX_SUCCESS.
 */
#include "aax/AaxDescription.h"

#include "aax/AaxEffectValues.h"
#include "aaxsdk/AAX_CHostServices.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_ICollection.h"
#include "aaxsdk/AAX_IEffectDescriptor.h"
#include "iplug/aax/AaxCreation.h"

#include <algorithm>
#include <cstring>
#include <string>

AAX_Result AddAaxEffectNames(const char* nameText, AAX_IEffectDescriptor& effect, AAX_ICollection& collection)
{
  AAX_Result err = AAX_SUCCESS;
  // The loop stops at the end of the text, on a null text, or at an empty line. For example,
  // "A\nB\n\nC" adds A and B, and "A\n" adds only A.
  for (const char* piece = nameText; piece && *piece != '\0' && *piece != '\n';)
  {
    const char* lineFeed = std::strchr(piece, '\n');
    const std::string name = lineFeed ? std::string(piece, lineFeed) : std::string(piece);
    err |= effect.AddName(name.c_str());
    // The package-name result is not checked.
    collection.AddPackageName(name.c_str());
    if (!lineFeed)
      break;
    piece = lineFeed + 1;
  }
  return err;
}

AAX_Result DescribeAaxEffect(AAX_ICollection* collection)
{
  using namespace aax_effect;
  AAX_IEffectDescriptor* effect = collection ? collection->NewDescriptor() : nullptr;
  if (!effect)
    return AAX_ERROR_NULL_OBJECT;

  AAX_Result err = AddAaxEffectNames(kPluginName, *effect, *collection);
  err |= effect->AddCategory(kCategory);

  const iplug::ChannelIoConfigs io = iplug::ParseChannelIoText(kChannelIoText);
  // Taking the smallest of the three counts keeps every index in range: three configurations with
  // two type identifiers give two components.
  const std::size_t components =
    std::min({static_cast<std::size_t>(io.Count()), kNativeTypeIds.size(), kAudioSuiteTypeIds.size()});
  for (std::size_t i = 0; i < components; ++i)
  {
    iplug::AaxComponentSetup setupInfo;
    FillAaxSetupInfo(io.mConfigs[i], kNativeTypeIds[i], kAudioSuiteTypeIds[i], setupInfo);
    err |= iplug::DescribeAaxComponent(effect, setupInfo);
    // Since err accumulates, a component that fails makes this check report on every later
    // component too.
    AAX_ASSERT(err == AAX_SUCCESS);
  }

  err |= effect->AddProcPtr(reinterpret_cast<AAX_CProcPtr>(&iplug::CreateAaxEffectParameters),
                            kAAX_ProcPtrID_Create_EffectParameters);
  err |= effect->AddProcPtr(reinterpret_cast<AAX_CProcPtr>(&iplug::CreateAaxEditor), kAAX_ProcPtrID_Create_EffectGUI);

  if (err == AAX_SUCCESS)
    err = collection->AddEffect(kEffectId.c_str(), effect);
  AAX_ASSERT(err == AAX_SUCCESS);

  // These run whether or not the effect was added, and their results are not looked at.
  collection->SetManufacturerName(kManufacturerName);
  collection->SetPackageVersion(kPackageVersion);
  return err;
}
