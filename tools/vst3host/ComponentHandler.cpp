/*
 * Records what the plug-in's controller reports to the host. Begin, perform and end edits all go
 * through record into one ordered list, and restart flags and the dirty flag are stored beside it.
 * The getters return copies taken under the same mutex, so tests never read while a plug-in call
 * writes. clear resets all three records but leaves the menus already made in place.
 */
#include "tools/vst3host/ComponentHandler.h"

namespace vst3host
{
std::vector<ComponentHandler::Edit> ComponentHandler::edits() const
{
  std::lock_guard lock(mMutex);
  return mEdits;
}

std::vector<int32> ComponentHandler::restartFlags() const
{
  std::lock_guard lock(mMutex);
  return mRestartFlags;
}

bool ComponentHandler::dirty() const
{
  std::lock_guard lock(mMutex);
  return mDirty;
}

void ComponentHandler::clear()
{
  std::lock_guard lock(mMutex);
  mEdits.clear();
  mRestartFlags.clear();
  mDirty = false;
}

// Begin and End carry no value, so they record 0.0 and compare equal to an Edit a test builds with
// 0.0.
tresult PLUGIN_API ComponentHandler::beginEdit(Vst::ParamID id) { return record({Edit::Begin, id, 0.0}); }

tresult PLUGIN_API ComponentHandler::performEdit(Vst::ParamID id, Vst::ParamValue valueNormalized)
{
  return record({Edit::Perform, id, valueNormalized});
}

tresult PLUGIN_API ComponentHandler::endEdit(Vst::ParamID id) { return record({Edit::End, id, 0.0}); }

tresult PLUGIN_API ComponentHandler::restartComponent(int32 flags)
{
  std::lock_guard lock(mMutex);
  mRestartFlags.push_back(flags);
  return kResultOk;
}

tresult PLUGIN_API ComponentHandler::setDirty(TBool state)
{
  std::lock_guard lock(mMutex);
  mDirty = state != 0;
  return kResultOk;
}

tresult PLUGIN_API ComponentHandler::requestOpenEditor(FIDString) { return kNotImplemented; }

Vst::IContextMenu* PLUGIN_API ComponentHandler::createContextMenu(IPlugView* plugView, const Vst::ParamID* paramID)
{
  if (plugView == nullptr)
    return nullptr;
  // The handler owns each menu for its whole life. The caller's single reference comes from the
  // addRef below; it is counted but never frees the menu, so a test can see whether the plug-in
  // released it.
  auto& menu = mContextMenus.emplace_back(
    std::make_unique<ContextMenu>(paramID != nullptr ? std::optional(*paramID) : std::nullopt));
  menu->addRef();
  return menu.get();
}

tresult ComponentHandler::record(const Edit& edit)
{
  std::lock_guard lock(mMutex);
  mEdits.push_back(edit);
  return kResultOk;
}
} // namespace vst3host
