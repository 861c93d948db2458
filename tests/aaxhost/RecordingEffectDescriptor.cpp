/*
 * Implements the effect descriptor: each registration goes first to the call log, and only when
 * the log answers AAX_SUCCESS is it stored, so a test can make the log refuse a call and see it
 * both logged and left out. The collection makes the component descriptors and looks them up
 * again.
 */
#include "tests/aaxhost/RecordingEffectDescriptor.h"

#include "aaxsdk/AAX_Errors.h"
#include "tests/aaxhost/RecordingCollection.h"
#include "tests/aaxhost/RecordingComponentDescriptor.h"

RecordingEffectDescriptor::RecordingEffectDescriptor(RecordingCollection& collection, int index)
  : mCollection(collection)
  , mLog(collection.Log())
  , mName("effect " + std::to_string(index))
{
}

AAX_Result RecordingEffectDescriptor::AddName(const char* name)
{
  const AAX_Result result = mLog.Record("AddName", mName + " AddName " + QuotedText(name));
  if (result == AAX_SUCCESS)
    mNames.push_back(name ? name : "");
  return result;
}

AAX_Result RecordingEffectDescriptor::AddCategory(std::uint32_t category)
{
  const AAX_Result result = mLog.Record("AddCategory", mName + " AddCategory " + HexNumber(category));
  if (result == AAX_SUCCESS)
    mCategories.push_back(category);
  return result;
}

AAX_Result RecordingEffectDescriptor::AddProcPtr(AAX_CProcPtr procPtr, AAX_CProcPtrID procId)
{
  const AAX_Result result =
    mLog.Record("AddProcPtr", mName + " AddProcPtr " + std::to_string(procId) + " " + (procPtr ? "set" : "none"));
  if (result == AAX_SUCCESS)
    mProcPtrs[procId] = procPtr;
  return result;
}

AAX_IComponentDescriptor* RecordingEffectDescriptor::NewComponentDescriptor()
{
  // A refused call returns null and no component is made.
  if (mLog.Record("NewComponentDescriptor", mName + " NewComponentDescriptor") != AAX_SUCCESS)
    return nullptr;
  RecordingComponentDescriptor& component = mCollection.MakeComponent();
  mLog.NameMadeObject(component.Name());
  return &component;
}

AAX_Result RecordingEffectDescriptor::AddComponent(AAX_IComponentDescriptor* component)
{
  // When FindComponent returns null, the call is logged with "none" and nothing is stored, even if
  // the log accepts it.
  const RecordingComponentDescriptor* recorded = mCollection.FindComponent(component);
  const AAX_Result result =
    mLog.Record("AddComponent", mName + " AddComponent " + (recorded ? recorded->Name() : "none"));
  if (result == AAX_SUCCESS && recorded)
    mComponents.push_back(recorded);
  return result;
}
