#pragma once

#include "aaxsdk/AAX_IEffectDescriptor.h"
#include "tests/aaxhost/AaxCallLog.h"

#include <map>
#include <string>
#include <vector>

class RecordingCollection;
class RecordingComponentDescriptor;

// A host's effect descriptor: names, categories, creation procedures and the
// components added to it (failed registrations are logged only).
class RecordingEffectDescriptor final : public AAX_IEffectDescriptor
{
public:
  RecordingEffectDescriptor(RecordingCollection& collection, int index);

  AAX_Result AddName(const char* name) override;
  AAX_Result AddCategory(std::uint32_t category) override;
  AAX_Result AddProcPtr(AAX_CProcPtr procPtr, AAX_CProcPtrID procId) override;
  AAX_IComponentDescriptor* NewComponentDescriptor() override;
  AAX_Result AddComponent(AAX_IComponentDescriptor* component) override;

  const std::string& Name() const { return mName; }
  const std::vector<std::string>& Names() const { return mNames; }
  const std::vector<std::uint32_t>& Categories() const { return mCategories; }
  const std::vector<const RecordingComponentDescriptor*>& Components() const { return mComponents; }
  // The procedure registered under `procId`, converted back to its type; null when none.
  template <typename Proc> Proc ProcPtr(AAX_CProcPtrID procId) const
  {
    const auto found = mProcPtrs.find(procId);
    return found == mProcPtrs.end() ? nullptr : reinterpret_cast<Proc>(found->second);
  }

private:
  RecordingCollection& mCollection;
  AaxCallLog& mLog;
  std::string mName;
  std::vector<std::string> mNames;
  std::vector<std::uint32_t> mCategories;
  std::map<AAX_CProcPtrID, AAX_CProcPtr> mProcPtrs;
  std::vector<const RecordingComponentDescriptor*> mComponents;
};
