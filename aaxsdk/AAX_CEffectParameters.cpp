/*
 * Answers the host's parameter queries from mParameterManager. Initialize clears earlier state,
 * takes the controller and automation delegate, hands them to the manager and the packet
 * dispatcher, and then runs EffectInit. Lookups by identifier go through AnswerFor.
 * UpdateParameterNormalizedValue carries host changes into the parameter and its packets and
 * counts each change for the host to poll. The chunk operations report that no chunks exist.
 */
#include "aaxsdk/AAX_CEffectParameters.h"

#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IString.h"
#include "aaxsdk/AAX_SPlugInChunk.h"

#include <cstring>
#include <string>

AAX_Result AAX_CEffectParameters::Initialize(IACFUnknown* controller)
{
  // The qualified call runs this class's Uninitialize even when a derived class overrides it,
  // dropping the interfaces of an earlier Initialize.
  AAX_CEffectParameters::Uninitialize();
  mController.Query(controller, AAX_IID_IController);
  // On this failure the earlier parameters stay, because RemoveAllParameters comes only
  // afterwards.
  if (!mController.Get())
    return AAX_ERROR_NULL_OBJECT;
  // The automation delegate is optional: a null result is passed on to the manager unchecked.
  mAutomation.Query(controller, AAX_IID_IAutomationDelegate);
  // Uninitialize keeps the parameters, so they are cleared here before EffectInit registers them
  // again.
  mParameterManager.RemoveAllParameters();
  mParameterManager.Initialize(mAutomation.Get());
  // This also drops every packet registration, leaving EffectInit to register them afresh.
  mPacketDispatcher.Initialize(mController.Get());
  return EffectInit();
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
  mParameterManager.Initialize(nullptr);
  mPacketDispatcher.Initialize(nullptr);
  mAutomation.Reset();
  mController.Reset();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfParameters(std::int32_t* count) const
{
  if (!count)
    return AAX_ERROR_NULL_OBJECT;
  *count = mParameterManager.NumParameters();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex(std::int32_t index, AAX_IString* identifier) const
{
  if (!identifier)
    return AAX_ERROR_NULL_OBJECT;
  // An index with no parameter gives null, which is reported as an invalid identifier.
  const AAX_IParameter* parameter = mParameterManager.GetParameter(index);
  if (!parameter)
    return AAX_ERROR_INVALID_PARAMETER_ID;
  identifier->Set(parameter->Identifier());
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter(AAX_IString* identifier) const
{
  if (!identifier)
    return AAX_ERROR_NULL_OBJECT;
  // The fixed identifier is answered whether or not the effect registered a parameter under it.
  identifier->Set(cDefaultMasterBypassID);
  return AAX_SUCCESS;
}

namespace
{
// Runs `answer` on the parameter registered under `identifier`, once the place for the
// answer is known to exist.
template <typename Place, typename Answer>
AAX_Result AnswerFor(const AAX_CParameterManager& manager, AAX_CParamID identifier, Place* place, Answer answer)
{
  // The output place is checked first, so a null place with an unknown identifier answers
  // AAX_ERROR_NULL_OBJECT.
  if (!place)
    return AAX_ERROR_NULL_OBJECT;
  const AAX_IParameter* parameter = manager.GetParameterByID(identifier);
  if (!parameter)
    return AAX_ERROR_INVALID_PARAMETER_ID;
  answer(*parameter, *place);
  return AAX_SUCCESS;
}
} // namespace

AAX_Result AAX_CEffectParameters::GetParameterName(AAX_CParamID identifier, AAX_IString* name) const
{
  return AnswerFor(mParameterManager, identifier, name,
                   [](const AAX_IParameter& parameter, AAX_IString& place) { place.Set(parameter.Name()); });
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable(AAX_CParamID identifier, bool* automatable) const
{
  return AnswerFor(mParameterManager, identifier, automatable,
                   [](const AAX_IParameter& parameter, bool& place) { place = parameter.Automatable(); });
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps(AAX_CParamID identifier, std::int32_t* steps) const
{
  return AnswerFor(mParameterManager, identifier, steps,
                   [](const AAX_IParameter& parameter, std::int32_t& place) { place = parameter.GetNumberOfSteps(); });
}

AAX_Result AAX_CEffectParameters::GetParameterType(AAX_CParamID identifier, AAX_EParameterType* type) const
{
  return AnswerFor(mParameterManager, identifier, type,
                   [](const AAX_IParameter& parameter, AAX_EParameterType& place) { place = parameter.GetType(); });
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue(AAX_CParamID identifier, double* value) const
{
  return AnswerFor(mParameterManager, identifier, value,
                   [](const AAX_IParameter& parameter, double& place)
                   { place = parameter.GetNormalizedDefaultValue(); });
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue(AAX_CParamID identifier, double* value) const
{
  return AnswerFor(mParameterManager, identifier, value,
                   [](const AAX_IParameter& parameter, double& place) { place = parameter.GetNormalizedValue(); });
}

AAX_Result AAX_CEffectParameters::GetParameterValueString(AAX_CParamID identifier, AAX_IString* text,
                                                          std::int32_t maxLength) const
{
  return AnswerFor(mParameterManager, identifier, text,
                   [maxLength](const AAX_IParameter& parameter, AAX_IString& place)
                   {
                     std::string value;
                     // The delegate's result is not checked; if it writes nothing, the empty text
                     // is set.
                     parameter.GetValueStringWithLength(maxLength, &value);
                     place.Set(value.c_str());
                   });
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue(AAX_CParamID identifier, double value)
{
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(identifier);
  if (!parameter)
    return AAX_ERROR_INVALID_PARAMETER_ID;
  parameter->UpdateNormalizedValue(value);
  // Dispatch comes after the update, so a generator that reads the parameter sees the new value.
  const AAX_Result dispatched = mPacketDispatcher.Dispatch(identifier);
  // The change is counted even when dispatch fails; the atomic lets GetNumberOfChanges read it
  // without a lock.
  ++mNumPlugInChanges;
  return dispatched;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChanges(std::int32_t* changes) const
{
  if (!changes)
    return AAX_ERROR_NULL_OBJECT;
  *changes = mNumPlugInChanges.load();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ResetFieldData(AAX_CFieldIndex, void* data, std::uint32_t size)
{
  // A null buffer with size 0 is accepted, and nothing is written.
  if (!data && size > 0)
    return AAX_ERROR_NULL_OBJECT;
  // The field index is ignored: every field is zeroed the same way.
  if (size > 0)
    std::memset(data, 0, size);
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks(std::int32_t* count) const
{
  if (!count)
    return AAX_ERROR_NULL_OBJECT;
  *count = 0;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex(std::int32_t, AAX_CTypeID* chunkId) const
{
  if (!chunkId)
    return AAX_ERROR_NULL_OBJECT;
  *chunkId = 0;
  // The identifier is set to 0 before the error, so the host never reads a leftover value.
  return AAX_ERROR_INVALID_CHUNK_INDEX;
}

AAX_Result AAX_CEffectParameters::GetChunkSize(AAX_CTypeID, std::uint32_t* size)
{
  if (!size)
    return AAX_ERROR_NULL_OBJECT;
  *size = 0;
  return AAX_ERROR_INVALID_CHUNK_ID;
}

AAX_Result AAX_CEffectParameters::GetChunk(AAX_CTypeID, AAX_SPlugInChunk*) { return AAX_ERROR_INVALID_CHUNK_ID; }

AAX_Result AAX_CEffectParameters::SetChunk(AAX_CTypeID, const AAX_SPlugInChunk*) { return AAX_ERROR_INVALID_CHUNK_ID; }

AAX_Result AAX_CEffectParameters::CompareActiveChunk(const AAX_SPlugInChunk*, bool* isEqual) const
{
  if (!isEqual)
    return AAX_ERROR_NULL_OBJECT;
  *isEqual = true;
  return AAX_SUCCESS;
}
