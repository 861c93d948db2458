#pragma once

#include "AAX_CEffectGUI.h"

namespace iplug
{
// The framework's editor adapter for AAX hosts. Not bound to an editor yet: the
// host's window opens and closes without anything drawn in it, and the view has no
// size.
class AAX_CEffectGUI_IPLUG final : public AAX_CEffectGUI
{
public:
  AAX_Result GetViewSize(AAX_Point* size) const override;

protected:
  void CreateViewContainer() override {}
  void DeleteViewContainer() override {}
};
} // namespace iplug
