/*
 * Binds the host's editor object to one IPlugAAX instance. CreateViewContents finds the instance,
 * and CreateViewContainer opens its editor in the host's window and registers mView with it.
 * CloseEditor undoes those steps, but only when this adapter's view is the one registered. mPlug
 * is the state every method checks first; Uninitialize clears it, so later calls do nothing.
 */
#include "iplug/aax/AAX_CEffectGUI_IPLUG.h"

#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/AAX_Errors.h"
#include "iplug/aax/AaxParamID.h"
#include "iplug/aax/IPlugAAX.h"
#include "iplug/graphics/IGraphics.h"

namespace iplug
{
AAX_CEffectGUI_IPLUG::~AAX_CEffectGUI_IPLUG()
{
  // A host that releases the editor without closing its window first; the base
  // still holds the instance here.
  CloseEditor();
}

AAX_Result AAX_CEffectGUI_IPLUG::Uninitialize()
{
  const AAX_Result result = AAX_CEffectGUI::Uninitialize();
  // Cleared after the base call, so any later view call finds no instance and returns at once.
  mPlug = nullptr;
  return result;
}

// dynamic_cast gives null for an instance of another binding, and every other method then returns
// early.
void AAX_CEffectGUI_IPLUG::CreateViewContents() { mPlug = dynamic_cast<IPlugAAX*>(GetEffectParameters()); }

void AAX_CEffectGUI_IPLUG::CreateViewContainer()
{
  AAX_IViewContainer* container = GetViewContainer();
  if (!mPlug || !container || container->GetType() != AAX_eViewContainer_Type_HWND || !container->GetPtr())
    return;
  // An editor is already open for this instance, from this adapter or another, so this container
  // stays empty.
  if (mPlug->GetAAXView() || mPlug->GetUI())
    return;
  // Taken before opening, so the size after opening can be compared with it.
  const IPluginBase::EditorWindowSize known = mPlug->GetEditorWindowSize();
  if (!mPlug->OpenEditor(container->GetPtr()))
  {
    // Undoes whatever a failed open left behind.
    mPlug->CloseEditor();
    return;
  }
  mView.SetViewContainer(container);
  // The framework's editor views are graphics.
  static_cast<IGraphics*>(mPlug->GetUI())->SetHostView(&mView);
  // Marks this adapter as the owner of the open editor; CloseEditor and ParameterUpdated act only
  // when they find their own view here.
  mPlug->SetAAXView(&mView);
  // The window may open at another size than the host asked for (a screen scale
  // other than 1): the host's window follows.
  const IPluginBase::EditorWindowSize opened = mPlug->GetEditorWindowSize();
  if (opened.mWidth != known.mWidth || opened.mHeight != known.mHeight)
    mView.ResizeHostView(opened.mWidth, opened.mHeight);
}

void AAX_CEffectGUI_IPLUG::DeleteViewContainer() { CloseEditor(); }

void AAX_CEffectGUI_IPLUG::CloseEditor()
{
  // Only the owning adapter closes, so releasing a second adapter leaves the other's editor open.
  if (!mPlug || mPlug->GetAAXView() != &mView)
    return;
  mPlug->SetAAXView(nullptr);
  mPlug->CloseEditor();
  mView.SetViewContainer(nullptr);
}

AAX_Result AAX_CEffectGUI_IPLUG::GetViewSize(AAX_Point* size) const
{
  if (!size)
    return AAX_ERROR_NULL_OBJECT;
  *size = {0.0f, 0.0f};
  if (mPlug)
  {
    const IPluginBase::EditorWindowSize window = mPlug->GetEditorWindowSize();
    *size = {static_cast<float>(window.mHeight), static_cast<float>(window.mWidth)};
  }
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI_IPLUG::ParameterUpdated(AAX_CParamID identifier)
{
  const std::int32_t paramIdx = ParamIndexFromAaxID(identifier);
  // Only the owning adapter forwards values, and only for identifiers naming a parameter; the
  // master bypass's identifier maps to -1.
  if (!mPlug || mPlug->GetAAXView() != &mView || !mPlug->ParamAt(paramIdx))
    return AAX_SUCCESS;
  double normalized = 0.0;
  if (mPlug->GetParameterNormalizedValue(identifier, &normalized) == AAX_SUCCESS)
    mPlug->SendParameterValueFromDelegate(paramIdx, normalized, true);
  return AAX_SUCCESS;
}
} // namespace iplug
