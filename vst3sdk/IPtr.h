#pragma once

#include "vst3sdk/pluginterfaces/FUnknown.h"

#include <utility>

namespace Steinberg
{
// Holds one reference to an interface and releases it when reset or destroyed.
template <class I> class IPtr
{
public:
  IPtr() = default;
  // Shares the object: adds a reference of its own.
  IPtr(I* object)
    : mObject(object)
  {
    if (mObject != nullptr)
      mObject->addRef();
  }
  IPtr(const IPtr& other)
    : IPtr(other.mObject)
  {
  }
  IPtr(IPtr&& other) noexcept
    : mObject(std::exchange(other.mObject, nullptr))
  {
  }
  IPtr& operator=(IPtr other) noexcept
  {
    std::swap(mObject, other.mObject);
    return *this;
  }
  ~IPtr() { reset(); }

  // Takes over a reference the caller already owns, e.g. one queryInterface added.
  static IPtr adopt(I* object)
  {
    IPtr holder;
    holder.mObject = object;
    return holder;
  }

  void reset()
  {
    if (mObject != nullptr)
      std::exchange(mObject, nullptr)->release();
  }

  I* get() const { return mObject; }
  I* operator->() const { return mObject; }
  explicit operator bool() const { return mObject != nullptr; }

private:
  I* mObject = nullptr;
};

// The object's interface I, or an empty holder when it has none or is null.
template <class I> IPtr<I> queryInterface(FUnknown* object)
{
  void* found = nullptr;
  if (object == nullptr || object->queryInterface(I::iid.toTUID(), &found) != kResultOk)
    return {};
  return IPtr<I>::adopt(static_cast<I*>(found));
}
} // namespace Steinberg
