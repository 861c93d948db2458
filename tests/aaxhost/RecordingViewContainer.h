#pragma once

#include "aaxsdk/AAX_Enums.h"
#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IViewContainer.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A host's editor window: holds the native window it is given (none by default),
// answers the modifiers it is told, takes presses only when told to, and keeps the
// presses offered to it and the sizes the editor asked for.
class RecordingViewContainer final : public AAX_IViewContainer
{
public:
  struct Press
  {
    std::string mIdentifier;
    std::uint32_t mModifiers;

    bool operator==(const Press&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Press& press)
    {
      return out << '"' << press.mIdentifier << "\" modifiers " << press.mModifiers;
    }
  };

  RecordingViewContainer() = default;
  RecordingViewContainer(void* window, AAX_EViewContainer_Type type)
    : mWindow(window)
    , mType(type)
  {
  }

  void SetWindow(void* window, AAX_EViewContainer_Type type)
  {
    mWindow = window;
    mType = type;
  }

  std::int32_t GetType() override { return mType; }
  void* GetPtr() override { return mWindow; }
  AAX_Result GetModifiers(std::uint32_t* modifiers) override
  {
    if (!modifiers)
      return AAX_ERROR_NULL_OBJECT;
    *modifiers = mModifiers;
    return mModifiersResult;
  }
  AAX_Result SetViewSize(const AAX_Point& size) override
  {
    mSizes.push_back(size);
    if (mFollowSize)
      mFollowSize(size);
    return AAX_SUCCESS;
  }
  AAX_Result HandleParameterMouseDown(AAX_CParamID identifier, std::uint32_t modifiers) override
  {
    mPresses.push_back({identifier ? identifier : "", modifiers});
    return mTakesPresses ? AAX_SUCCESS : AAX_ERROR_UNIMPLEMENTED;
  }

  // `result` other than AAX_SUCCESS: a host that cannot tell, whatever it writes.
  void SetModifiers(std::uint32_t modifiers, AAX_Result result = AAX_SUCCESS)
  {
    mModifiers = modifiers;
    mModifiersResult = result;
  }
  void TakePresses(bool takes) { mTakesPresses = takes; }
  // The host's window takes every size the editor asks for.
  void FollowSizes(std::function<void(const AAX_Point&)> follow) { mFollowSize = std::move(follow); }
  const std::vector<Press>& Presses() const { return mPresses; }
  const std::vector<AAX_Point>& Sizes() const { return mSizes; }

private:
  void* mWindow = nullptr;
  AAX_EViewContainer_Type mType = AAX_eViewContainer_Type_NULL;
  std::uint32_t mModifiers = 0;
  AAX_Result mModifiersResult = AAX_SUCCESS;
  bool mTakesPresses = false;
  std::vector<Press> mPresses;
  std::vector<AAX_Point> mSizes;
  std::function<void(const AAX_Point&)> mFollowSize;
};
