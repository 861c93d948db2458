#pragma once

#include "iplug/IGEditorDelegate.h"
#include "iplug/PluginConfig.h"

#include <string>
#include <vector>

namespace iplug
{
// The plug-in's identity and capabilities as the configuration gave them, with its
// parameters and editor delegate.
class IPluginBase : public IGEditorDelegate
{
public:
  explicit IPluginBase(const PluginConfig& config);

  static constexpr std::size_t kMaxNameLength = 128;

  const std::string& GetPluginName() const { return mPluginName; }
  const std::string& GetProductName() const { return mProductName; }
  const std::string& GetMfrName() const { return mMfrName; }
  const std::string& GetBundleID() const { return mBundleID; }
  std::int32_t GetPluginVersion() const { return mVersion; }
  std::int32_t GetUniqueID() const { return mUniqueID; }
  std::int32_t GetMfrID() const { return mMfrID; }
  bool DoesMIDIIn() const { return mDoesMIDIIn; }
  bool DoesMIDIOut() const { return mDoesMIDIOut; }
  bool DoesMPE() const { return mDoesMPE; }
  bool DoesStateChunks() const { return mStateChunks; }
  std::int32_t GetPluginType() const { return mPluginType; }
  bool HasUI() const { return mHasUI; }
  bool GetHostResizeEnabled() const { return mHostResize; }
  std::int32_t GetEditorStartWidth() const { return mStartWidth; }
  std::int32_t GetEditorStartHeight() const { return mStartHeight; }
  const std::vector<std::string>& GetPresetNames() const { return mPresetNames; }

  using EditorWindowSize = WindowSize;
  // The editor window's pixel size as a host should know it: the open editor's;
  // while closed, the size it opens at: the size and scale a close or a state load
  // left, as the editor limits them, else the start size.
  EditorWindowSize GetEditorWindowSize() const;

  // The state hooks. The base writes and reads the parameter values only.
  virtual bool SaveState(IStateBuffer& buffer) const;
  virtual int LoadState(const IStateBuffer& buffer, int startPosition);

private:
  std::string mPluginName;
  std::string mProductName;
  std::string mMfrName;
  std::string mBundleID;
  std::int32_t mVersion;
  std::int32_t mUniqueID;
  std::int32_t mMfrID;
  bool mDoesMIDIIn;
  bool mDoesMIDIOut;
  bool mDoesMPE;
  bool mStateChunks;
  std::int32_t mPluginType;
  bool mHasUI;
  bool mHostResize;
  std::int32_t mStartWidth;
  std::int32_t mStartHeight;
  std::vector<std::string> mPresetNames;
};
} // namespace iplug
