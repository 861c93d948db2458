#pragma once

#include "aaxsdk/AAX_CQueriedInterface.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IEffectGUI.h"
#include "aaxsdk/AAX_IEffectParameters.h"

// The base of an effect's editor binding: keeps the instance the editor belongs to
// and the host's window, and tells the derived editor when the window opens and closes.
class AAX_CEffectGUI : public AAX_IEffectGUI
{
public:
  // Takes the instance (an AAX_IEffectParameters of this module; anything else:
  // AAX_ERROR_NULL_OBJECT), then lets the derived editor make its contents.
  AAX_Result Initialize(IACFUnknown* effectParameters) override;
  // Closes an open window and lets go of the instance.
  AAX_Result Uninitialize() override;
  // A new container closes the window in use first.
  AAX_Result SetViewContainer(AAX_IViewContainer* container) override;
  // Editors that show no parameter values ignore it.
  AAX_Result ParameterUpdated(AAX_CParamID /*identifier*/) override { return AAX_SUCCESS; }

protected:
  // The instance is known: the editor binds to it.
  virtual void CreateViewContents() = 0;
  // The editor opens inside GetViewContainer(), or closes.
  virtual void CreateViewContainer() = 0;
  virtual void DeleteViewContainer() = 0;

  AAX_IViewContainer* GetViewContainer() const { return mViewContainer; }
  // Null before Initialize and after Uninitialize.
  AAX_IEffectParameters* GetEffectParameters() const;

private:
  AAX_CQueriedInterface<AAX_IACFEffectParameters_V4> mEffectParameters;
  AAX_IViewContainer* mViewContainer = nullptr;
};
