#pragma once

#include "aaxsdk/AAX_IEffectParameters.h"
#include "tests/aaxhost/AaxTestHost.h"
#include "tests/aaxhost/RecordingComponentDescriptor.h"

#include <cstdint>
#include <string>
#include <vector>

// One effect instance as an AAX host runs it in one component: made through the
// effect's registered creation procedure, initialised with its own controller and
// automation, its private data set up by the instance, and rendered through the
// component's render callback with a context record filled from the component's
// fields. Only virtual calls cross into the module.
class AaxEffectInstance
{
public:
  using Channels = std::vector<std::vector<float>>;

  // `create` may answer null; Valid() tells.
  AaxEffectInstance(const RecordingComponentDescriptor& component, AAX_CCreateEffectParametersProc create);
  AaxEffectInstance(const AaxEffectInstance&) = delete;
  AaxEffectInstance& operator=(const AaxEffectInstance&) = delete;
  ~AaxEffectInstance();

  bool Valid() const { return mEffect != nullptr; }
  AAX_IEffectParameters& Effect() { return *mEffect; }
  AaxTestHost& Host() { return mHost; }
  std::int32_t InputChannels() const { return mInputChannels; }
  std::int32_t OutputChannels() const { return mOutputChannels; }

  // Initialize with the host's controller, then the instance's private data.
  AAX_Result Initialize();
  // One render call of inputs.front().size() frames; one vector per input channel of
  // the component. Answers one vector per output channel.
  Channels Render(const Channels& inputs);

  // Chunks as the host moves them: the record's data, as GetChunk filled it.
  std::vector<std::uint8_t> GetChunk(AAX_CTypeID chunkId, AAX_Result* result);
  // A record of `data` whose size field says `statedSize` (the data's size when
  // negative is not wanted: pass data.size()).
  AAX_Result SetChunk(AAX_CTypeID chunkId, const std::vector<std::uint8_t>& data, std::int32_t statedSize);
  AAX_Result CompareChunk(AAX_CTypeID chunkId, const std::vector<std::uint8_t>& data, std::int32_t statedSize,
                          bool* isEqual);

  std::string ValueString(const char* identifier, std::int32_t maxLength = 32);
  double NormalizedValue(const char* identifier);

private:
  struct FieldMemory
  {
    AAX_CFieldIndex mField;
    std::vector<std::uint64_t> mWords;
  };

  const RecordingComponentDescriptor& mComponent;
  AaxTestHost mHost;
  AAX_IEffectParameters* mEffect = nullptr;
  std::int32_t mInputChannels;
  std::int32_t mOutputChannels;
  std::vector<FieldMemory> mFieldMemory; // private data, ports, nodes, meters
  std::int64_t mClock = 0;
};
