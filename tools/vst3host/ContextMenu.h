#pragma once

#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/IContextMenu.h"

#include <mutex>
#include <optional>
#include <vector>

namespace vst3host
{
// The host's context menu for a parameter: it shows nothing, it records what the
// plug-in asked for (the parameter, the items it added, where it popped the menu up).
class ContextMenu : public HostObject<Vst::IContextMenu>
{
public:
  // The parameter the menu was made for; none for the view as a whole.
  explicit ContextMenu(std::optional<Vst::ParamID> parameter);

  std::optional<Vst::ParamID> parameter() const { return mParameter; }
  int32 itemsAdded() const { return mItemsAdded; }
  struct Point
  {
    UCoord x, y;
    bool operator==(const Point&) const = default;
  };
  const std::vector<Point>& popups() const { return mPopups; }

  int32 PLUGIN_API getItemCount() override { return 0; }
  tresult PLUGIN_API getItem(int32 index, Item* item, Vst::IContextMenuTarget** target) override;
  tresult PLUGIN_API addItem(const Item* item, Vst::IContextMenuTarget* target) override;
  tresult PLUGIN_API removeItem(const Item* item, Vst::IContextMenuTarget* target) override;
  tresult PLUGIN_API popup(UCoord x, UCoord y) override;

private:
  std::optional<Vst::ParamID> mParameter;
  int32 mItemsAdded = 0;
  std::vector<Point> mPopups;
};
} // namespace vst3host
