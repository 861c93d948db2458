#pragma once

#include <cstdint>

namespace iplug
{
// The effect's identity, capabilities and editor limits, handed to the framework
// base at construction. A temporary: the base copies what it keeps.
struct PluginConfig
{
  std::int32_t mParameterCount;
  std::int32_t mPresetCount;
  const char* mChannelIoText;
  const char* mEffectName;
  const char* mProductTitle;
  const char* mMakerName;
  std::int32_t mVersionCode;
  std::int32_t mProductCode;
  std::int32_t mMakerCode;
  std::int32_t mLatencySamples;
  bool mAcceptsMidi;
  bool mProducesMidi;
  bool mSpareMidiFlag;
  bool mSavesStateChunks;
  std::int32_t mPluginKind;
  bool mHasEditor;
  std::int32_t mStartWidth;
  std::int32_t mStartHeight;
  std::int32_t mEditorMinWidth;
  std::int32_t mEditorMaxWidth;
  std::int32_t mEditorMinHeight;
  std::int32_t mEditorMaxHeight;
  bool mHostResizesEditor;
  const char* mBundleIdentifier;
};
} // namespace iplug
