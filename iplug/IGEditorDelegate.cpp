#include "IGEditorDelegate.h"

#include "IGraphics.h"

#include <cmath>

namespace iplug
{
IGEditorDelegate::IGEditorDelegate(std::int32_t nParams, const EditorLimits& limits)
  : IEditorDelegate(nParams)
  , mEditorLimits(limits)
{
}

IGEditorDelegate::~IGEditorDelegate() = default;

IGraphics* IGEditorDelegate::BuildGraphics() { return mGraphicsFactory ? mGraphicsFactory() : nullptr; }

void IGEditorDelegate::RunLayout(IGraphics* graphics)
{
  if (mEditorLayout && graphics)
    mEditorLayout(graphics);
}

void* IGEditorDelegate::OpenEditor(void* parent)
{
  if (!mGraphics)
    mGraphics.reset(BuildGraphics());
  if (!mGraphics)
    return nullptr;
  const EditorState remembered = RememberedEditorState();
  // The window does not exist yet; it opens at the new size.
  if (remembered.mWidth != 0 && remembered.mHeight != 0 && remembered.mScale != 0.0f)
    mGraphics->ResizeEditor(remembered.mWidth, remembered.mHeight, remembered.mScale, false);
  void* window = mGraphics->OpenWindow(parent);
  for (std::int32_t i = 0; i < NParams(); ++i)
    SendParameterValueFromDelegate(i, ParamAt(i)->GetNormalized(), true);
  return window;
}

void IGEditorDelegate::CloseEditor()
{
  if (!mGraphics)
    return;
  mGraphics->CloseWindow();
  SetUI(nullptr);
}

void IGEditorDelegate::SendParameterValueFromDelegate(std::int32_t paramIdx, double value, bool normalized)
{
  IGraphics* graphics = GetUI();
  const IParam* param = ParamAt(paramIdx);
  if (graphics && param)
    graphics->UpdateParamControls(paramIdx, normalized ? value : param->ToUnitRange(value));
}

void IGEditorDelegate::OnStateLoaded()
{
  for (std::int32_t i = 0; i < NParams(); ++i)
    SendParameterValueFromDelegate(i, ParamAt(i)->CurrentValue(), false);
}

IGEditorDelegate::EditorState IGEditorDelegate::RememberedEditorState() const
{
  return {mRememberedWidth.load(), mRememberedHeight.load(), mRememberedScale.load()};
}

void IGEditorDelegate::WriteEditorState(IStateBuffer& buffer) const
{
  if (const IGraphics* graphics = GetUI())
  {
    buffer.Put(graphics->Width());
    buffer.Put(graphics->Height());
    buffer.Put(graphics->GetDrawScale());
    return;
  }
  const EditorState remembered = RememberedEditorState();
  buffer.Put(remembered.mWidth);
  buffer.Put(remembered.mHeight);
  buffer.Put(remembered.mScale);
}

int IGEditorDelegate::ReadEditorState(const IStateBuffer& buffer, int position)
{
  std::int32_t width = 0;
  std::int32_t height = 0;
  float scale = 0.0f;
  position = buffer.Get(width, position);
  position = buffer.Get(height, position);
  position = buffer.Get(scale, position);
  // A scale that is no positive finite number would reach the drawing; it counts as
  // missing.
  if (!(std::isfinite(scale) && scale > 0.0f))
    scale = 0.0f;

  if (IGraphics* graphics = GetUI())
  {
    if (width != 0 && height != 0 && scale != 0.0f)
      graphics->ResizeEditor(width, height, scale);
  }
  else
  {
    mRememberedWidth = width;
    mRememberedHeight = height;
    mRememberedScale = scale;
  }
  return position;
}

void IGEditorDelegate::SerializeParams(IStateBuffer& buffer) const
{
  for (std::int32_t i = 0; i < NParams(); ++i)
    buffer.Put(ParamAt(i)->CurrentValue());
}

int IGEditorDelegate::UnserializeParams(const IStateBuffer& buffer, int position)
{
  for (std::int32_t i = 0; i < NParams() && position >= 0; ++i)
  {
    double value = 0.0;
    position = buffer.Get(value, position);
    if (position >= 0)
    {
      IParam* param = ParamAt(i);
      param->Set(param->ClampToRange(value));
    }
  }
  NotifyAllParamsChanged(kPresetRecall);
  return position;
}

void IGEditorDelegate::SetUI(std::unique_ptr<IGraphics> graphics)
{
  if (!graphics && mGraphics)
  {
    mRememberedWidth = mGraphics->Width();
    mRememberedHeight = mGraphics->Height();
    mRememberedScale = mGraphics->GetDrawScale();
  }
  mGraphics = std::move(graphics);
}
} // namespace iplug
