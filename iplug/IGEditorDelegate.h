#pragma once

#include "iplug/IEditorDelegate.h"
#include "iplug/IEditorView.h"
#include "iplug/IStateBuffer.h"
#include "iplug/WindowSize.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace iplug
{
struct EditorLimits
{
  std::int32_t mMinWidth, mMaxWidth, mMinHeight, mMaxHeight;
};

// The editor side of a plug-in: the function that makes the editor's view, the open
// view, and the editor size and scale remembered while it is closed.
class IGEditorDelegate : public IEditorDelegate
{
public:
  IGEditorDelegate(std::int32_t nParams, const EditorLimits& limits);
  ~IGEditorDelegate() override;

  // Makes the editor's view (the caller owns it); none while it is empty.
  std::function<IEditorView*()> mEditorViewFactory;

  // The host opens the editor in `parent` (user-interface thread): the view is
  // made if none exists, takes the remembered size, opens its window and shows
  // every parameter's value. Answers the window, nullptr when there is no editor.
  void* OpenEditor(void* parent);
  // Remembers the editor's size and scale, closes the window and deletes the view.
  void CloseEditor();

  IEditorView* GetUI() const { return mView.get(); }

  // Shows a parameter's current value in the open editor; a control the pointer
  // holds ignores it. Called on another thread than the editor's, it leaves every
  // value for the editor's next tick.
  void SendParameterValueFromDelegate(std::int32_t paramIdx, double value, bool normalized);
  void OnStateLoaded() override;
  // Each redraw tick of the open editor (its thread): applies what a state load on
  // another thread left for it.
  void OnEditorTick();
  // The open editor took a new size or scale (its thread).
  void OnEditorResized(std::int32_t width, std::int32_t height, float scale);

  // A right-click on a control bound to a parameter: the host's context menu for it,
  // at (x, y) in window pixels. Bindings whose host offers one implement it.
  virtual void PopupHostContextMenuForParam(std::int32_t /*paramIdx*/, float /*x*/, float /*y*/) {}
  // The editor asks for a new window size (pixels, user-interface thread) and takes
  // the size answered: bindings ask the host and answer the size it gives the
  // editor's window. Without a host the one asked for.
  virtual WindowSize EditorResizeFromUI(std::int32_t windowWidth, std::int32_t windowHeight)
  {
    return {windowWidth, windowHeight};
  }
  // The host gave the open editor's window a size of its own (pixels, the editor's
  // thread): the editor fits it.
  void EditorResizedByHost(std::int32_t windowWidth, std::int32_t windowHeight);
  const EditorLimits& GetEditorLimits() const { return mEditorLimits; }

  // Width and height (int32) and scale (float32) of the open editor, else the
  // remembered ones. Any thread.
  void WriteEditorState(IStateBuffer& buffer) const;
  // Reads width, height and scale at `position` (missing values, and a scale that
  // is no number, read as 0) and answers the position after them, or -1. A closed
  // editor remembers them as read; an open one is resized to them when none is 0
  // (ResizeEditor limits them): at once on its own thread, from its next tick when
  // the state is loaded on another (the window belongs to its thread).
  int ReadEditorState(const IStateBuffer& buffer, int position);

  struct EditorState
  {
    std::int32_t mWidth, mHeight;
    float mScale;
  };
  EditorState RememberedEditorState() const;

  // Every parameter's current value as float64, index order.
  void SerializeParams(IStateBuffer& buffer) const;
  // Sets parameters 0, 1, ... from float64 values at `position` while values remain,
  // then notifies all ("Preset"). Answers the position after the last value, or -1
  // when the data ended before every parameter was read.
  int UnserializeParams(const IStateBuffer& buffer, int position);

protected:
  // Takes ownership of an open editor (or closes it with nullptr, remembering its
  // size and scale).
  void SetUI(std::unique_ptr<IEditorView> view);

private:
  // Whether the calling thread is the one the open editor belongs to; false while
  // it is closed.
  bool OnEditorThread() const;
  bool EditorOpen() const { return mEditorThread.load() != std::thread::id(); }
  void ShowAllValues();
  void RememberEditorState(const EditorState& state);
  // A state loaded on another thread while the editor is open, for its next tick.
  void LeaveEditorStateForTick(const EditorState& state);
  // The state left for the tick, if any, taken once.
  bool TakeEditorStateLeft(EditorState& state);

  EditorLimits mEditorLimits;
  // Only the editor's thread touches the view; other threads (state loads and
  // saves, which AAX hosts may make anywhere) share the whole atomic values below.
  std::unique_ptr<IEditorView> mView;
  std::atomic<std::thread::id> mEditorThread{};
  std::atomic<std::int32_t> mRememberedWidth{0};
  std::atomic<std::int32_t> mRememberedHeight{0};
  std::atomic<float> mRememberedScale{0.0f};
  // The open editor's size and scale.
  std::atomic<std::int32_t> mEditorWidth{0};
  std::atomic<std::int32_t> mEditorHeight{0};
  std::atomic<float> mEditorScale{0.0f};
  std::atomic<std::int32_t> mLeftWidth{0};
  std::atomic<std::int32_t> mLeftHeight{0};
  std::atomic<float> mLeftScale{0.0f};
  std::atomic<bool> mEditorStateLeft{false};
  std::atomic<bool> mValuesLeft{false};
};
} // namespace iplug
