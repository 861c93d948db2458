/*
 * Declares the test collection the module fills while describing itself. The made objects sit in
 * deques, whose emplace_back keeps earlier elements at their addresses. Pointers handed to the
 * module and kept in mEffects therefore stay valid as more are made. Descriptors reach back
 * through MakeComponent, MakePropertyMap and the Find functions.
 */
#pragma once

#include "aaxsdk/AAX_ICollection.h"
#include "tests/aaxhost/AaxCallLog.h"
#include "tests/aaxhost/RecordingComponentDescriptor.h"
#include "tests/aaxhost/RecordingEffectDescriptor.h"
#include "tests/aaxhost/RecordingPropertyMap.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

// A host's collection, owning every descriptor and property map it made. All their
// calls go into one log. The collection offers its plug-in definition unless told not to.
class RecordingCollection final : public AAX_ICollection
{
public:
  AAX_IEffectDescriptor* NewDescriptor() override;
  AAX_Result AddEffect(const char* effectId, AAX_IEffectDescriptor* effect) override;
  AAX_Result SetManufacturerName(const char* name) override;
  AAX_Result AddPackageName(const char* name) override;
  AAX_Result SetPackageVersion(std::uint32_t version) override;
  IACFUnknown* GetIUnknown() override;

  AaxCallLog& Log() { return mLog; }
  void WithholdPluginDefinition() { mPluginDefinitionWithheld = true; }
  IACFPluginDefinition* PluginDefinition() { return &mPluginDefinition; }
  // References the plug-in definition has handed out and not had back.
  int PluginDefinitionReferences() const { return mPluginDefinition.mReferences; }

  // Pairs of effect identifier and recorded descriptor, in the order AddEffect succeeded.
  const std::vector<std::pair<std::string, const RecordingEffectDescriptor*>>& Effects() const { return mEffects; }
  const std::string& ManufacturerName() const { return mManufacturerName; }
  const std::vector<std::string>& PackageNames() const { return mPackageNames; }
  std::uint32_t PackageVersion() const { return mPackageVersion; }

  const std::deque<RecordingEffectDescriptor>& MadeEffects() const { return mMadeEffects; }

  // For the descriptors: make their children, and recognise the objects they are given.
  RecordingComponentDescriptor& MakeComponent();
  // Each call adds a map that lives as long as the collection, numbered by its position.
  RecordingPropertyMap& MakePropertyMap();
  const RecordingComponentDescriptor* FindComponent(const AAX_IComponentDescriptor* component) const;
  const RecordingPropertyMap* FindPropertyMap(const AAX_IPropertyMap* properties) const;
  const RecordingEffectDescriptor* FindEffect(const AAX_IEffectDescriptor* effect) const;

private:
  // Counts references but never deletes itself, since it is a member of the collection.
  class Definition final : public IACFPluginDefinition
  {
  public:
    ACFRESULT QueryInterface(const acfIID& iid, void** interface) override;
    acfUInt32 AddRef() override { return static_cast<acfUInt32>(++mReferences); }
    acfUInt32 Release() override { return static_cast<acfUInt32>(--mReferences); }
    int mReferences = 0;
  };

  // Shared with the components and property maps this collection makes.
  AaxCallLog mLog;
  std::deque<RecordingEffectDescriptor> mMadeEffects;
  std::deque<RecordingComponentDescriptor> mMadeComponents;
  std::deque<RecordingPropertyMap> mMadePropertyMaps;
  std::vector<std::pair<std::string, const RecordingEffectDescriptor*>> mEffects;
  std::string mManufacturerName;
  std::vector<std::string> mPackageNames;
  // Stays 0 until SetPackageVersion succeeds.
  std::uint32_t mPackageVersion = 0;
  Definition mPluginDefinition;
  // Only GetIUnknown consults this; PluginDefinition() still answers the object.
  bool mPluginDefinitionWithheld = false;
};
