/*
 * Base editor binding. Initialize calls CreateViewContents only once the queried interface is this
 * module's AAX_IEffectParameters. SetViewContainer closes any open window before opening in a new
 * one, and Uninitialize closes the window before letting go of the instance.
 */
#include "aaxsdk/AAX_CEffectGUI.h"

#include "aaxsdk/AAX_Errors.h"

AAX_Result AAX_CEffectGUI::Initialize(IACFUnknown* effectParameters)
{
  mEffectParameters.Query(effectParameters, AAX_IID_IACFEffectParameters_V4);
  if (!GetEffectParameters())
  {
    // Releases an interface that was obtained but is not an AAX_IEffectParameters.
    mEffectParameters.Reset();
    return AAX_ERROR_NULL_OBJECT;
  }
  CreateViewContents();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
  SetViewContainer(nullptr);
  mEffectParameters.Reset();
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer(AAX_IViewContainer* container)
{
  if (mViewContainer)
  {
    DeleteViewContainer();
    mViewContainer = nullptr;
  }
  mViewContainer = container;
  if (mViewContainer)
    CreateViewContainer();
  return AAX_SUCCESS;
}

AAX_IEffectParameters* AAX_CEffectGUI::GetEffectParameters() const
{
  return dynamic_cast<AAX_IEffectParameters*>(mEffectParameters.Get());
}
