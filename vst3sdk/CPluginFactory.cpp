/*
 * Implements the factory the module hands to hosts. registerClass stores each record beside its
 * 16-bit form, built once, so the getClassInfo calls answer by index without converting.
 * createInstance finds a class by identifier and calls its create function. gPluginFactory lets
 * GetPluginFactory hand out the live factory again, and the destructor clears it.
 */
#include "vst3sdk/CPluginFactory.h"

#include "vst3sdk/String16.h"

#include <new>

namespace Steinberg
{
IPluginFactory* gPluginFactory = nullptr;

namespace
{
// The 16-bit form of a class record, its texts widened unit by unit.
PClassInfoW WideFormOf(const PClassInfo2& info)
{
  PClassInfoW wide{};
  std::memcpy(wide.cid, info.cid, sizeof(TUID));
  wide.cardinality = info.cardinality;
  std::memcpy(wide.category, info.category, sizeof(wide.category));
  copyAsciiToString16(wide.name, info.name);
  wide.classFlags = info.classFlags;
  std::memcpy(wide.subCategories, info.subCategories, sizeof(wide.subCategories));
  copyAsciiToString16(wide.vendor, info.vendor);
  copyAsciiToString16(wide.version, info.version);
  copyAsciiToString16(wide.sdkVersion, info.sdkVersion);
  return wide;
}
} // namespace

CPluginFactory::CPluginFactory(const PFactoryInfo& info)
  : mFactoryInfo(info)
{
}

CPluginFactory::~CPluginFactory()
{
  // Only when it names this factory, so the next GetPluginFactory call builds a fresh factory
  // instead of handing out a destroyed one.
  if (gPluginFactory == this)
    gPluginFactory = nullptr;
}

bool CPluginFactory::registerClass(const PClassInfo2* info, CreateFunction createFunction, void* context)
{
  if (info == nullptr || createFunction == nullptr)
    return false;
  try
  {
    // push_back either adds the whole entry or, on bad_alloc, leaves the list unchanged, so a
    // failed registration leaves no half-made entry.
    mClasses.push_back({*info, WideFormOf(*info), createFunction, context});
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  return true;
}

tresult PLUGIN_API CPluginFactory::queryInterface(const TUID iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  // The three factory interfaces are tried first; any other iid falls through to FObject's answer.
  if (answerInterface<IPluginFactory>(iid, obj, this) || answerInterface<IPluginFactory2>(iid, obj, this) ||
      answerInterface<IPluginFactory3>(iid, obj, this))
    return kResultOk;
  return FObject::queryInterface(iid, obj);
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo(PFactoryInfo* info)
{
  if (info == nullptr)
    return kInvalidArgument;
  *info = mFactoryInfo;
  return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses() { return static_cast<int32>(mClasses.size()); }

tresult PLUGIN_API CPluginFactory::getClassInfo(int32 index, PClassInfo* info)
{
  const ClassEntry* entry = classAt(index);
  if (entry == nullptr || info == nullptr)
    return kInvalidArgument;
  // PClassInfo has only these four fields, taken from the 8-bit record; category and name copy
  // their whole fixed-size arrays, terminators and trailing zeros included.
  std::memcpy(info->cid, entry->info8.cid, sizeof(TUID));
  info->cardinality = entry->info8.cardinality;
  std::memcpy(info->category, entry->info8.category, sizeof(info->category));
  std::memcpy(info->name, entry->info8.name, sizeof(info->name));
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance(FIDString cid, FIDString iid, void** obj)
{
  if (obj == nullptr)
    return kInvalidArgument;
  *obj = nullptr;
  // Only the first entry whose identifier matches is tried; a null instance or a failed query ends
  // the search rather than going on to later entries.
  for (const ClassEntry& entry : mClasses)
  {
    if (!iidEqual(cid, entry.info8.cid))
      continue;
    FUnknown* instance = nullptr;
    try
    {
      // Exceptions are caught here so that none crosses back into the host's call.
      instance = entry.createFunction(entry.context);
    }
    catch (const std::bad_alloc&)
    {
      return kOutOfMemory;
    }
    catch (...)
    {
      return kInternalError;
    }
    if (instance == nullptr)
      break;
    const tresult result = instance->queryInterface(iid, obj);
    // Drops the create function's reference: the host's is then the only one, and
    // an instance without the interface is destroyed here.
    instance->release();
    if (result == kResultOk)
      return kResultOk;
    *obj = nullptr;
    break;
  }
  return kNoInterface;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
  const ClassEntry* entry = classAt(index);
  if (entry == nullptr || info == nullptr)
    return kInvalidArgument;
  *info = entry->info8;
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
  const ClassEntry* entry = classAt(index);
  if (entry == nullptr || info == nullptr)
    return kInvalidArgument;
  *info = entry->info16;
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::setHostContext(FUnknown*) { return kNotImplemented; }

const CPluginFactory::ClassEntry* CPluginFactory::classAt(int32 index) const
{
  // With one class registered, index 0 gives that entry, while 1 and -1 both give null.
  if (index < 0 || static_cast<std::size_t>(index) >= mClasses.size())
    return nullptr;
  return &mClasses[static_cast<std::size_t>(index)];
}
} // namespace Steinberg
