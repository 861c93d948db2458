/*
 * Defines the small test effect and the function that describes it to a host. EffectInit adds a
 * two-step discrete master bypass and a 0 to 100 percent "Amount" parameter, then registers a
 * packet on kTestStatePort that carries the plug-in change counter. DescribeTestEffect builds one
 * effect with one component through the AAX_ICollection the host passes, assigning every result to
 * an AAX_CheckedResult so that the first failure throws and ends the description.
 */
#include "tests/aaxsdk/AaxTestEffect.h"

#include "aaxsdk/AAX_CBinaryDisplayDelegate.h"
#include "aaxsdk/AAX_CBinaryTaperDelegate.h"
#include "aaxsdk/AAX_CLinearTaperDelegate.h"
#include "aaxsdk/AAX_CNumberDisplayDelegate.h"
#include "aaxsdk/AAX_CParameter.h"
#include "aaxsdk/AAX_CUnitDisplayDelegateDecorator.h"
#include "aaxsdk/AAX_CheckedResult.h"
#include "aaxsdk/AAX_ICollection.h"
#include "aaxsdk/AAX_IComponentDescriptor.h"
#include "aaxsdk/AAX_IEffectDescriptor.h"
#include "aaxsdk/AAX_IPropertyMap.h"

// Registered in DescribeTestEffect as the effect parameters creation procedure.
AAX_IEffectParameters* TestEffectParameters::Create() { return new TestEffectParameters; }

AAX_Result TestEffectParameters::EffectInit()
{
  auto bypass = std::make_unique<AAX_CParameter<bool>>(cDefaultMasterBypassID, "Master Bypass", false,
                                                       AAX_CBinaryTaperDelegate<bool>(),
                                                       AAX_CBinaryDisplayDelegate<bool>("bypass", "on"), true);
  // Two steps and the discrete type make the bypass an on/off switch.
  bypass->SetNumberOfSteps(2);
  bypass->SetType(AAX_eParameterType_Discrete);
  mParameterManager.AddParameter(std::move(bypass));

  mParameterManager.AddParameter(std::make_unique<AAX_CParameter<double>>(
    "1", "Amount", 50.0, AAX_CLinearTaperDelegate<double, 100>(0.0, 100.0),
    AAX_CUnitDisplayDelegateDecorator<double>(AAX_CNumberDisplayDelegate<double, 2, 0>(), "%"), true));
  // When the dispatcher asks for the packet of parameter "1", the callback writes the current
  // value of the atomic mNumPlugInChanges.
  mPacketDispatcher.RegisterPacket("1", kTestStatePort,
                                   [this](AAX_CParamID, AAX_CPacket& packet)
                                   {
                                     packet.Set(mNumPlugInChanges.load());
                                     return AAX_SUCCESS;
                                   });
  return AAX_SUCCESS;
}

namespace
{
// A render callback that touches none of its arguments.
void RenderNothing(void* const[], const void*) {}
} // namespace

AAX_Result DescribeTestEffect(AAX_ICollection* collection)
{
  AAX_CheckedResult result;
  AAX_IEffectDescriptor* effect = collection->NewDescriptor();
  // Assigning a failure to the checked result throws, so a null descriptor stops the description
  // here, before it is used.
  result = effect ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
  result = effect->AddName("Test Effect");

  AAX_IComponentDescriptor* component = effect->NewComponentDescriptor();
  result = component ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
  result = component->AddAudioIn(0);
  result = component->AddAudioOut(1);
  // A buffered data port at kTestStatePort, the field the packet registered in EffectInit targets,
  // sized for one std::int32_t.
  result =
    component->AddDataInPort(TestEffectParameters::kTestStatePort, sizeof(std::int32_t), AAX_eDataInPortType_Buffered);
  AAX_IPropertyMap* properties = component->NewPropertyMap();
  result = properties ? AAX_SUCCESS : AAX_ERROR_NULL_OBJECT;
  result = properties->AddProperty(AAX_eProperty_InputStemFormat, AAX_eStemFormat_Mono);
  result = properties->AddProperty(AAX_eProperty_OutputStemFormat, AAX_eStemFormat_Mono);
  // Registered after the property map is filled, so the callback comes with mono input and output
  // stem formats.
  result = component->AddProcessProc_Native(&RenderNothing, properties);
  result = effect->AddComponent(component);

  // The creation function is stored as a generic procedure pointer under the parameters creation
  // ID.
  result = effect->AddProcPtr(reinterpret_cast<AAX_CProcPtr>(&TestEffectParameters::Create),
                              kAAX_ProcPtrID_Create_EffectParameters);
  result = collection->AddEffect("com.example.aax.TestEffect", effect);
  result = collection->SetManufacturerName("Test Maker");
  result = collection->AddPackageName("Test Effect");
  result = collection->SetPackageVersion(0x10000);
  // Any failure has thrown before this line, so reaching it means every step succeeded.
  return AAX_SUCCESS;
}
