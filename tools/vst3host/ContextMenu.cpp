/*
 * A menu that only records. It lists no items, so getItem and removeItem answer false. addItem
 * counts only non-null items, and popup stores each requested position in order.
 */
#include "tools/vst3host/ContextMenu.h"

namespace vst3host
{
ContextMenu::ContextMenu(std::optional<Vst::ParamID> parameter)
  : mParameter(parameter)
{
}

tresult PLUGIN_API ContextMenu::getItem(int32, Item*, Vst::IContextMenuTarget**) { return kResultFalse; }

tresult PLUGIN_API ContextMenu::addItem(const Item* item, Vst::IContextMenuTarget*)
{
  if (item == nullptr)
    return kInvalidArgument;
  ++mItemsAdded;
  return kResultOk;
}

tresult PLUGIN_API ContextMenu::removeItem(const Item*, Vst::IContextMenuTarget*) { return kResultFalse; }

tresult PLUGIN_API ContextMenu::popup(UCoord x, UCoord y)
{
  mPopups.push_back({x, y});
  return kResultOk;
}
} // namespace vst3host
