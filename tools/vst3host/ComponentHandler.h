#pragma once

#include "tools/vst3host/ContextMenu.h"
#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/IEditController.h"

#include <memory>
#include <mutex>
#include <vector>

namespace vst3host
{
// The host's side of the edit controller. It records edit gestures and restart
// requests in the order they arrive; restart requests may come from the audio
// thread, so the records are guarded. The context menus it makes live as long as
// the handler, so tests can read what the plug-in did with them.
class ComponentHandler : public HostObject<Vst::IComponentHandler, Vst::IComponentHandler2, Vst::IComponentHandler3>
{
public:
  struct Edit
  {
    enum Kind
    {
      Begin,
      Perform,
      End
    };
    Kind kind;
    Vst::ParamID id;
    Vst::ParamValue value; // the performed value; 0 for Begin and End
    bool operator==(const Edit&) const = default;
  };

  std::vector<Edit> edits() const;
  std::vector<int32> restartFlags() const;
  // Every menu made, in order (user-interface thread).
  const std::vector<std::unique_ptr<ContextMenu>>& contextMenus() const { return mContextMenus; }
  bool dirty() const;
  void clear();

  tresult PLUGIN_API beginEdit(Vst::ParamID id) override;
  tresult PLUGIN_API performEdit(Vst::ParamID id, Vst::ParamValue valueNormalized) override;
  tresult PLUGIN_API endEdit(Vst::ParamID id) override;
  tresult PLUGIN_API restartComponent(int32 flags) override;

  tresult PLUGIN_API setDirty(TBool state) override;
  // This host opens no editors.
  tresult PLUGIN_API requestOpenEditor(FIDString name) override;
  tresult PLUGIN_API startGroupEdit() override { return kResultOk; }
  tresult PLUGIN_API finishGroupEdit() override { return kResultOk; }

  // A new menu for the parameter (or the whole view when paramID is null), with one
  // reference for the caller; null without a view.
  Vst::IContextMenu* PLUGIN_API createContextMenu(IPlugView* plugView, const Vst::ParamID* paramID) override;

private:
  tresult record(const Edit& edit);

  mutable std::mutex mMutex;
  std::vector<Edit> mEdits;
  std::vector<int32> mRestartFlags;
  bool mDirty = false;
  std::vector<std::unique_ptr<ContextMenu>> mContextMenus;
};
} // namespace vst3host
