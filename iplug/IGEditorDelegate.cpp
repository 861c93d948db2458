/*
 * Keeps an editor view and its size and scale in step across threads. The thread that installs a
 * view through SetUI becomes the editor thread. Value updates, ticks, host resizes and state loads
 * reach the view only on that thread. Other threads instead set a flag so that the next
 * OnEditorTick shows all values, or they leave a loaded size and scale for that tick. While no
 * editor is open, the size and scale are remembered for the next OpenEditor, and WriteEditorState
 * saves either the open editor's size or the remembered one.
 */
#include "iplug/IGEditorDelegate.h"

#include <cmath>

namespace iplug
{
IGEditorDelegate::IGEditorDelegate(std::int32_t nParams, const EditorLimits& limits)
  : IEditorDelegate(nParams)
  , mEditorLimits(limits)
{
}

IGEditorDelegate::~IGEditorDelegate() = default;

void* IGEditorDelegate::OpenEditor(void* parent)
{
  // A view is made only when none exists; with no view and no factory the answer is nullptr.
  if (!mView && mEditorViewFactory)
    SetUI(std::unique_ptr<IEditorView>(mEditorViewFactory()));
  if (!mView)
    return nullptr;
  // Read after the editor belongs to this thread: a load from now on leaves its
  // state for the tick instead.
  EditorState remembered = RememberedEditorState();
  // A size left for a tick replaces the remembered one and is consumed here, so no later tick
  // resizes again.
  TakeEditorStateLeft(remembered);
  // The window does not exist yet; it opens at the new size.
  if (remembered.mWidth != 0 && remembered.mHeight != 0 && remembered.mScale != 0.0f)
    mView->ResizeEditor(remembered.mWidth, remembered.mHeight, remembered.mScale, false);
  void* window = mView->OpenWindow(parent);
  // The new window starts showing every parameter's current value.
  ShowAllValues();
  return window;
}

void IGEditorDelegate::CloseEditor()
{
  if (!mView)
    return;
  mView->CloseWindow();
  // SetUI(nullptr) remembers the view's size and scale before releasing it.
  SetUI(nullptr);
}

void IGEditorDelegate::SendParameterValueFromDelegate(std::int32_t paramIdx, double value, bool normalized)
{
  if (!OnEditorThread())
  {
    // The value is the parameter's current one, which the editor shows with all
    // the others at its next tick.
    if (EditorOpen())
      mValuesLeft = true;
    return;
  }
  const IParam* param = ParamAt(paramIdx);
  if (param)
    mView->UpdateParamControls(paramIdx, normalized ? value : param->ToUnitRange(value));
}

void IGEditorDelegate::OnStateLoaded() { ShowAllValues(); }

void IGEditorDelegate::ShowAllValues()
{
  for (std::int32_t i = 0; i < NParams(); ++i)
    SendParameterValueFromDelegate(i, ParamAt(i)->GetNormalized(), true);
}

void IGEditorDelegate::OnEditorTick()
{
  // With no editor the stored thread id is the empty id, which equals no running thread's, so a
  // closed editor's tick does nothing.
  if (!OnEditorThread())
    return;
  EditorState state{};
  if (TakeEditorStateLeft(state))
    mView->ResizeEditor(state.mWidth, state.mHeight, state.mScale, true);
  // The flag is cleared before the values are shown, so a change arriving meanwhile sets it again
  // for the next tick.
  if (mValuesLeft.exchange(false))
    ShowAllValues();
}

void IGEditorDelegate::OnEditorResized(std::int32_t width, std::int32_t height, float scale)
{
  mEditorWidth = width;
  mEditorHeight = height;
  mEditorScale = scale;
}

void IGEditorDelegate::EditorResizedByHost(std::int32_t windowWidth, std::int32_t windowHeight)
{
  if (OnEditorThread())
    mView->ResizeToWindow(windowWidth, windowHeight);
}

IGEditorDelegate::EditorState IGEditorDelegate::RememberedEditorState() const
{
  return {mRememberedWidth.load(), mRememberedHeight.load(), mRememberedScale.load()};
}

void IGEditorDelegate::RememberEditorState(const EditorState& state)
{
  mRememberedWidth = state.mWidth;
  mRememberedHeight = state.mHeight;
  mRememberedScale = state.mScale;
}

bool IGEditorDelegate::OnEditorThread() const { return mEditorThread.load() == std::this_thread::get_id(); }

void IGEditorDelegate::LeaveEditorStateForTick(const EditorState& state)
{
  mLeftWidth = state.mWidth;
  mLeftHeight = state.mHeight;
  mLeftScale = state.mScale;
  // Set last, so a taker that sees the flag also sees the three values stored before it.
  mEditorStateLeft = true;
}

bool IGEditorDelegate::TakeEditorStateLeft(EditorState& state)
{
  // The exchange reads and clears in one step, so only one caller takes a given state.
  if (!mEditorStateLeft.exchange(false))
    return false;
  state = {mLeftWidth.load(), mLeftHeight.load(), mLeftScale.load()};
  return true;
}

void IGEditorDelegate::WriteEditorState(IStateBuffer& buffer) const
{
  const EditorState state = EditorOpen() ? EditorState{mEditorWidth.load(), mEditorHeight.load(), mEditorScale.load()}
                                         : RememberedEditorState();
  // The order width, height, scale is the one ReadEditorState reads back.
  buffer.Put(state.mWidth);
  buffer.Put(state.mHeight);
  buffer.Put(state.mScale);
}

int IGEditorDelegate::ReadEditorState(const IStateBuffer& buffer, int position)
{
  std::int32_t width = 0;
  std::int32_t height = 0;
  float scale = 0.0f;
  position = buffer.Get(width, position);
  position = buffer.Get(height, position);
  position = buffer.Get(scale, position);
  // A scale that is no number counts as missing. Any other is kept as stored:
  // applying it limits it to the editor's scales.
  if (std::isnan(scale))
    scale = 0.0f;

  const EditorState loaded{width, height, scale};
  // A zero anywhere, as in a state saved with no size, means nothing is applied now or left for a
  // tick.
  const bool complete = width != 0 && height != 0 && scale != 0.0f;
  if (OnEditorThread())
  {
    if (complete)
      mView->ResizeEditor(width, height, scale, true);
  }
  else if (EditorOpen())
  {
    if (complete)
      LeaveEditorStateForTick(loaded);
  }
  else
  {
    RememberEditorState(loaded);
    // An editor opening meanwhile may have read the remembered values before these.
    if (complete && EditorOpen())
      LeaveEditorStateForTick(loaded);
  }
  // An editor closing meanwhile may have missed what was left for it.
  EditorState left{};
  if (!EditorOpen() && TakeEditorStateLeft(left))
    RememberEditorState(left);
  return position;
}

void IGEditorDelegate::SerializeParams(IStateBuffer& buffer) const
{
  for (std::int32_t i = 0; i < NParams(); ++i)
    buffer.Put(ParamAt(i)->CurrentValue());
}

int IGEditorDelegate::UnserializeParams(const IStateBuffer& buffer, int position)
{
  // A negative position means the buffer ran short; reading stops there and later parameters keep
  // their values.
  for (std::int32_t i = 0; i < NParams() && position >= 0; ++i)
  {
    double value = 0.0;
    position = buffer.Get(value, position);
    if (position >= 0)
    {
      IParam* param = ParamAt(i);
      // Stored values are clamped, so a state from a wider range still lands inside the
      // parameter's range.
      param->Set(param->ClampToRange(value));
    }
  }
  // The hook runs for every parameter, including those the read did not reach.
  NotifyAllParamsChanged(kPresetRecall);
  return position;
}

void IGEditorDelegate::SetUI(std::unique_ptr<IEditorView> view)
{
  if (view)
  {
    // The installing thread becomes the editor thread, and the view's starting size is recorded,
    // before the view is published.
    mEditorThread = std::this_thread::get_id();
    OnEditorResized(view->Width(), view->Height(), view->GetDrawScale());
    mView = std::move(view);
    return;
  }
  if (!mView)
    return;
  // Remembered before the reset, so the next OpenEditor and WriteEditorState still know the last
  // size.
  RememberEditorState({mView->Width(), mView->Height(), mView->GetDrawScale()});
  mEditorThread = std::thread::id();
  mView.reset();
  EditorState left{};
  // A state left for a tick that will now never run becomes the remembered one.
  if (TakeEditorStateLeft(left))
    RememberEditorState(left);
}
} // namespace iplug
