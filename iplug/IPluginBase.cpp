/*
 * Copies the configuration's identity and capabilities into the plug-in, shortening names and
 * sorting editor limits. It answers the editor window size whether the editor is open or closed.
 * The state hooks write and read parameter values only.
 */
#include "iplug/IPluginBase.h"

#include <algorithm>

namespace iplug
{
namespace
{
// A null name becomes empty; longer names are cut to kMaxNameLength bytes.
std::string KeepName(const char* text)
{
  std::string name = text ? text : "";
  if (name.size() > IPluginBase::kMaxNameLength)
    name.resize(IPluginBase::kMaxNameLength);
  return name;
}

// The limits may come in either order.
EditorLimits SortedLimits(const PluginConfig& c)
{
  // Minimum width 800 and maximum 400 give limits 400..800.
  return {std::min(c.mEditorMinWidth, c.mEditorMaxWidth), std::max(c.mEditorMinWidth, c.mEditorMaxWidth),
          std::min(c.mEditorMinHeight, c.mEditorMaxHeight), std::max(c.mEditorMinHeight, c.mEditorMaxHeight)};
}
} // namespace

// A negative preset count gives no presets; each slot starts named "empty", and a null bundle
// identifier becomes empty.
IPluginBase::IPluginBase(const PluginConfig& config)
  : IGEditorDelegate(config.mParameterCount, SortedLimits(config))
  , mPluginName(KeepName(config.mEffectName))
  , mProductName(KeepName(config.mProductTitle))
  , mMfrName(KeepName(config.mMakerName))
  , mBundleID(config.mBundleIdentifier ? config.mBundleIdentifier : "")
  , mVersion(config.mVersionCode)
  , mUniqueID(config.mProductCode)
  , mMfrID(config.mMakerCode)
  , mDoesMIDIIn(config.mAcceptsMidi)
  , mDoesMIDIOut(config.mProducesMidi)
  , mDoesMPE(config.mSpareMidiFlag)
  , mStateChunks(config.mSavesStateChunks)
  , mPluginType(config.mPluginKind)
  , mHasUI(config.mHasEditor)
  , mHostResize(config.mHostResizesEditor)
  , mStartWidth(config.mStartWidth)
  , mStartHeight(config.mStartHeight)
  , mPresetNames(static_cast<std::size_t>(std::max(config.mPresetCount, 0)), "empty")
{
}

IPluginBase::EditorWindowSize IPluginBase::GetEditorWindowSize() const
{
  if (const IEditorView* view = GetUI())
    return {view->WindowWidth(), view->WindowHeight()};
  const EditorState remembered = RememberedEditorState();
  // Any remembered value of 0 means nothing usable was remembered, so the start size is used.
  if (remembered.mWidth == 0 || remembered.mHeight == 0 || remembered.mScale == 0.0f)
    return {mStartWidth, mStartHeight};
  const EditorLimits& limits = GetEditorLimits();
  // Editors start at draw scale 1, so the scale limits are the factors themselves.
  const float scale = std::clamp(remembered.mScale, IEditorView::kMinScaleFactor, IEditorView::kMaxScaleFactor);
  // Size and scale are clamped separately, then multiplied and truncated: 600 x 400 at scale 1.5
  // within the limits gives 900 x 600.
  return {static_cast<std::int32_t>(std::clamp(remembered.mWidth, limits.mMinWidth, limits.mMaxWidth) * scale),
          static_cast<std::int32_t>(std::clamp(remembered.mHeight, limits.mMinHeight, limits.mMaxHeight) * scale)};
}

bool IPluginBase::SaveState(IStateBuffer& buffer) const
{
  SerializeParams(buffer);
  return true;
}

int IPluginBase::LoadState(const IStateBuffer& buffer, int startPosition)
{
  // Answers the position after the parameters, or -1 when the data ran short.
  return UnserializeParams(buffer, startPosition);
}
} // namespace iplug
