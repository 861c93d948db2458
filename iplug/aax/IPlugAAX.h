#pragma once

#include "aaxsdk/AAX_CParameter.h"
#include "iplug/IPlugAPIBase.h"
#include "iplug/IPlugProcessor.h"
#include "iplug/InstanceContext.h"
#include "iplug/aax/AAX_CIPlugParameters.h"
#include "iplug/aax/AaxRenderContext.h"

#include <atomic>
#include <string>
#include <vector>

namespace iplug
{
class IPlugAAXView_Interface;

// The framework's AAX binding: the plug-in's parameters presented as AAX parameters
// beside the master bypass, its state as one chunk, and the render frame around the
// block hook, which always sees the configuration's widest channel counts in double
// precision, whatever the host's stem format connects.
class IPlugAAX : public IPlugAPIBase, public IPlugProcessor, public AAX_CIPlugParameters
{
public:
  IPlugAAX(const InstanceContext& context, const PluginConfig& config);
  ~IPlugAAX() override;

  // Effect initialisation (the host's thread for it): registers the AAX parameters,
  // runs the change hook for every parameter ("Reset"), takes the host's sample rate
  // and channels, then resets.
  AAX_Result PrepareEffect();
  // A host value update (the host's thread for it). A value that is not a number is
  // dropped before it reaches any parameter.
  AAX_Result OnHostParamUpdate(AAX_CParamID identifier, double normalizedValue);
  AAX_Result UpdateParameterNormalizedValue(AAX_CParamID identifier, double value) override
  {
    return OnHostParamUpdate(identifier, value);
  }

  // Writes the instance pointer into the private-data field; every other field is
  // zero-filled.
  AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t iDataSize) override;

  // One chunk, identified by the product code, holding the plug-in's state block.
  AAX_Result GetNumberOfChunks(std::int32_t* count) const override;
  AAX_Result GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* chunkId) const override;
  AAX_Result GetChunkSize(AAX_CTypeID chunkId, std::uint32_t* size) override;
  AAX_Result GetChunk(AAX_CTypeID chunkId, AAX_SPlugInChunk* chunk) override;
  AAX_Result SetChunk(AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk) override;
  // Equal when every parameter value in the record matches the current one to
  // float precision; a record too short to hold them all is not equal.
  AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) const override;

  // The render callback of every component (audio thread): renders each instance of
  // the pass.
  static void AAXRenderCallback(void* const instancesBegin[], const void* instancesEnd);
  void RenderBlock(const AAX_SIPlugRenderInfo& renderInfo);

  // Tells the host's controller first, then stores the latency and empties the
  // delay line (audio thread).
  void ReportLatency(std::int32_t samples) override;

  // Edit gestures from the editor: touch and release of the AAX parameter.
  void BeginParamEdit(std::int32_t paramIdx) override;
  void EndParamEdit(std::int32_t paramIdx) override;

  // The host's view the editor is open in, set by the editor adapter while it is
  // (user-interface thread); null while none is.
  void SetAAXView(IPlugAAXView_Interface* view) { mAAXView = view; }
  IPlugAAXView_Interface* GetAAXView() const { return mAAXView; }
  // The editor asks for a new size: the host's window follows at once. A
  // right-click on a control shows no host menu here: AAX hosts take the presses
  // they want first.
  WindowSize EditorResizeFromUI(std::int32_t windowWidth, std::int32_t windowHeight) override;

protected:
  AAX_Result EffectInit() override { return PrepareEffect(); }
  void SendParameterValueFromUI(std::int32_t paramIdx, double normalizedValue) override;

private:
  void RegisterParameters();
  void TakeHostChannels(const AAX_IController& controller);
  // Grows every scratch buffer to `nFrames` zeros (audio thread, on a longer block).
  void GrowScratchBuffers(std::int32_t nFrames);
  void RunBlock(double** inputs, double** outputs, std::int32_t nFrames, bool bypassed);
  AAX_IParameter* AaxParamAt(std::int32_t paramIdx) const;

  std::vector<std::string> mParamIDs;
  IPlugAAXView_Interface* mAAXView = nullptr;
  std::atomic<const AAX_CParameter<bool>*> mMasterBypass{nullptr};
  std::vector<std::vector<double>> mInputScratch;
  std::vector<std::vector<double>> mOutputScratch;
  std::vector<double*> mInputPointers;
  std::vector<double*> mOutputPointers;
};
} // namespace iplug
