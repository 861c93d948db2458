#pragma once

#include "aaxsdk/AAX_CPacketDispatcher.h"
#include "aaxsdk/AAX_CParameterManager.h"
#include "aaxsdk/AAX_CQueriedInterface.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IAutomationDelegate.h"
#include "aaxsdk/AAX_IController.h"
#include "aaxsdk/AAX_IEffectParameters.h"

#include <atomic>

// The identifier under which an effect registers its master bypass parameter; the
// master-bypass query answers it.
constexpr const char* cDefaultMasterBypassID = "MasterBypassID";

// The base of an effect's AAX binding: answers the host's parameter queries from the
// parameter manager, passes host updates to the parameters and the packet dispatcher,
// and keeps the count of changes the host reads. An effect without state chunks keeps
// the chunk operations as they are here.
class AAX_CEffectParameters : public AAX_IEffectParameters
{
public:
  // Takes the host's controller (none: AAX_ERROR_NULL_OBJECT) and automation, drops any
  // parameters and packets of an earlier initialisation, then runs EffectInit.
  AAX_Result Initialize(IACFUnknown* controller) override;
  // Lets go of the host's interfaces and the packet registrations; the parameters stay.
  AAX_Result Uninitialize() override;

  AAX_Result GetNumberOfParameters(std::int32_t* count) const override;
  AAX_Result GetParameterIDFromIndex(std::int32_t index, AAX_IString* identifier) const override;
  AAX_Result GetMasterBypassParameter(AAX_IString* identifier) const override;
  AAX_Result GetParameterName(AAX_CParamID identifier, AAX_IString* name) const override;
  AAX_Result GetParameterIsAutomatable(AAX_CParamID identifier, bool* automatable) const override;
  AAX_Result GetParameterNumberOfSteps(AAX_CParamID identifier, std::int32_t* steps) const override;
  AAX_Result GetParameterType(AAX_CParamID identifier, AAX_EParameterType* type) const override;
  AAX_Result GetParameterDefaultNormalizedValue(AAX_CParamID identifier, double* value) const override;
  AAX_Result GetParameterNormalizedValue(AAX_CParamID identifier, double* value) const override;
  AAX_Result GetParameterValueString(AAX_CParamID identifier, AAX_IString* text, std::int32_t maxLength) const override;
  // Gives the parameter the value, dispatches its packets, counts one change and
  // answers the dispatcher's result.
  AAX_Result UpdateParameterNormalizedValue(AAX_CParamID identifier, double value) override;
  AAX_Result GetNumberOfChanges(std::int32_t* changes) const override;

  // Fills the field with zeros.
  AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t size) override;

  // No chunks: count 0, AAX_ERROR_INVALID_CHUNK_INDEX for every index,
  // AAX_ERROR_INVALID_CHUNK_ID for every identifier, and every record compares equal.
  AAX_Result GetNumberOfChunks(std::int32_t* count) const override;
  AAX_Result GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* chunkId) const override;
  AAX_Result GetChunkSize(AAX_CTypeID chunkId, std::uint32_t* size) override;
  AAX_Result GetChunk(AAX_CTypeID chunkId, AAX_SPlugInChunk* chunk) override;
  AAX_Result SetChunk(AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk) override;
  AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const override;

protected:
  // The effect's part of Initialize: registers its parameters and packets.
  virtual AAX_Result EffectInit() { return AAX_SUCCESS; }
  // Null before Initialize and after Uninitialize.
  AAX_IController* Controller() const { return mController.Get(); }

  AAX_CParameterManager mParameterManager;
  AAX_CPacketDispatcher mPacketDispatcher;
  std::atomic<std::int32_t> mNumPlugInChanges{0};

private:
  AAX_CQueriedInterface<AAX_IController> mController;
  AAX_CQueriedInterface<AAX_IAutomationDelegate> mAutomation;
};
