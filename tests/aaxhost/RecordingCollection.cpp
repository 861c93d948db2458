/*
 * Records the module's collection calls in the shared log and builds descriptors, components and
 * property maps on request. Each call logs first, and the log's answer decides whether the call
 * takes effect. The Find functions map interface pointers the module passes back to the objects
 * this collection made.
 */
#include "tests/aaxhost/RecordingCollection.h"

#include "aaxsdk/AAX_Errors.h"

namespace
{
template <typename Recorded, typename Interface>
const Recorded* FindIn(const std::deque<Recorded>& made, const Interface* object)
{
  // Matches by address after converting each candidate to the interface type, which applies the
  // base-class offset. Only objects this collection made are recognised.
  for (const Recorded& candidate : made)
    if (static_cast<const Interface*>(&candidate) == object)
      return &candidate;
  return nullptr;
}
} // namespace

AAX_IEffectDescriptor* RecordingCollection::NewDescriptor()
{
  if (mLog.Record("NewDescriptor", "NewDescriptor") != AAX_SUCCESS)
    return nullptr;
  // The descriptor takes the current count as its index, so the first is numbered 0.
  RecordingEffectDescriptor& effect = mMadeEffects.emplace_back(*this, static_cast<int>(mMadeEffects.size()));
  mLog.NameMadeObject(effect.Name());
  return &effect;
}

AAX_Result RecordingCollection::AddEffect(const char* effectId, AAX_IEffectDescriptor* effect)
{
  const RecordingEffectDescriptor* recorded = FindEffect(effect);
  // An unknown descriptor is still logged, as none, but only a known one is kept in the effect
  // list.
  const AAX_Result result =
    mLog.Record("AddEffect", "AddEffect " + QuotedText(effectId) + " " + (recorded ? recorded->Name() : "none"));
  if (result == AAX_SUCCESS && recorded)
    mEffects.emplace_back(effectId ? effectId : "", recorded);
  return result;
}

AAX_Result RecordingCollection::SetManufacturerName(const char* name)
{
  const AAX_Result result = mLog.Record("SetManufacturerName", "SetManufacturerName " + QuotedText(name));
  if (result == AAX_SUCCESS)
    mManufacturerName = name ? name : "";
  return result;
}

AAX_Result RecordingCollection::AddPackageName(const char* name)
{
  const AAX_Result result = mLog.Record("AddPackageName", "AddPackageName " + QuotedText(name));
  if (result == AAX_SUCCESS)
    mPackageNames.push_back(name ? name : "");
  return result;
}

AAX_Result RecordingCollection::SetPackageVersion(std::uint32_t version)
{
  const AAX_Result result = mLog.Record("SetPackageVersion", "SetPackageVersion " + HexNumber(version));
  if (result == AAX_SUCCESS)
    mPackageVersion = version;
  return result;
}

// Null when the definition is withheld, so the module sees no plug-in definition.
IACFUnknown* RecordingCollection::GetIUnknown() { return mPluginDefinitionWithheld ? nullptr : &mPluginDefinition; }

RecordingComponentDescriptor& RecordingCollection::MakeComponent()
{
  return mMadeComponents.emplace_back(*this, static_cast<int>(mMadeComponents.size()));
}

RecordingPropertyMap& RecordingCollection::MakePropertyMap()
{
  return mMadePropertyMaps.emplace_back(mLog, static_cast<int>(mMadePropertyMaps.size()));
}

const RecordingComponentDescriptor* RecordingCollection::FindComponent(const AAX_IComponentDescriptor* component) const
{
  return FindIn(mMadeComponents, component);
}

const RecordingPropertyMap* RecordingCollection::FindPropertyMap(const AAX_IPropertyMap* properties) const
{
  return FindIn(mMadePropertyMaps, properties);
}

const RecordingEffectDescriptor* RecordingCollection::FindEffect(const AAX_IEffectDescriptor* effect) const
{
  return FindIn(mMadeEffects, effect);
}

ACFRESULT RecordingCollection::Definition::QueryInterface(const acfIID& iid, void** interface)
{
  if (!interface)
    return ACF_E_POINTER;
  *interface = nullptr;
  // Answers only IACFUnknown and IACFPluginDefinition, adding a reference each time; the count
  // lets a test check the module gives them back.
  if (!(iid == IID_IACFUnknown || iid == IID_IACFPluginDefinition))
    return ACF_E_NOINTERFACE;
  *interface = static_cast<IACFPluginDefinition*>(this);
  AddRef();
  return ACF_OK;
}
