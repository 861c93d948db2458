#pragma once

#include "iplug/graphics/IGraphicsStructs.h"

namespace iplug
{
// The host's side of the editor's view, for host formats whose host sees a press on
// a parameter's control before the control does (AAX: automation shortcuts, the
// host's own menus). The binding installs it on the graphics while the view is open.
class IHostView
{
public:
  // Offers a press on the control bound to `paramIdx` (user-interface thread).
  // True: the host took it, and no control sees the press.
  virtual bool HostTakesParamPress(int paramIdx, const IMouseMod& mod) = 0;

protected:
  ~IHostView() = default;
};
} // namespace iplug
