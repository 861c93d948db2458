#pragma once

#include "vst3sdk/pluginterfaces/IEditController.h"

namespace Steinberg::Vst
{
VST3_ABI_PACK_BEGIN

struct IContextMenuItem
{
  String128 name;
  int32 tag;
  int32 flags;
};

VST3_ABI_PACK_END

// Called when the user picks an item a plug-in added to a host's menu.
class IContextMenuTarget : public FUnknown
{
public:
  virtual tresult PLUGIN_API executeMenuItem(int32 tag) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IContextMenuTarget, 0x3CDF2E75, 0x85D34144, 0xBF86D36B, 0xD7C4894D)

// A host's context menu for a parameter, shown by popup.
class IContextMenu : public FUnknown
{
public:
  using Item = IContextMenuItem;

  virtual int32 PLUGIN_API getItemCount() = 0;
  virtual tresult PLUGIN_API getItem(int32 index, Item* item, IContextMenuTarget** target) = 0;
  virtual tresult PLUGIN_API addItem(const Item* item, IContextMenuTarget* target) = 0;
  virtual tresult PLUGIN_API removeItem(const Item* item, IContextMenuTarget* target) = 0;
  virtual tresult PLUGIN_API popup(UCoord x, UCoord y) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IContextMenu, 0x2E93C863, 0x0C9C4588, 0x97DBECF5, 0xAD17817D)

class IComponentHandler3 : public FUnknown
{
public:
  // paramID null: the menu for the view as a whole.
  virtual IContextMenu* PLUGIN_API createContextMenu(IPlugView* plugView, const ParamID* paramID) = 0;

  static const FUID iid;
};
VST3_INTERFACE_ID(IComponentHandler3, 0x69F11617, 0xD26B400D, 0xA4B6B964, 0x7B6EBBAB)
} // namespace Steinberg::Vst
