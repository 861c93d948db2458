#pragma once

#include "vst3sdk/FObject.h"
#include "vst3sdk/pluginterfaces/PluginFactory.h"

#include <vector>

namespace Steinberg
{
// The module's class factory: a copy of the factory info and the registered
// classes, each with its create function and context. Reference counted as an
// FObject: the creator holds the first reference. The class list is filled before the factory is handed out
// and only read afterwards, so hosts may query it from any thread.
class CPluginFactory : public FObject, public IPluginFactory3
{
public:
  // Makes a new object with one reference (its creator's), or answers null.
  using CreateFunction = FUnknown* (*)(void* context);

  explicit CPluginFactory(const PFactoryInfo& info);
  // Clears gPluginFactory when it names this factory.
  ~CPluginFactory() override;

  // Keeps a copy of the record and its 16-bit form. False, with nothing
  // registered, for a null record or function or when memory runs out.
  bool registerClass(const PClassInfo2* info, CreateFunction createFunction, void* context = nullptr);

  tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) override;
  int32 PLUGIN_API countClasses() override;
  tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) override;
  // For a registered class (all 16 bytes equal) creates an instance and hands out
  // its interface iid, the caller then holding the only reference. Any other class
  // identifier, a create function that gives nothing, or an interface the
  // instance lacks: obj null and kNoInterface. A create function that throws:
  // obj null and kOutOfMemory or kInternalError.
  tresult PLUGIN_API createInstance(FIDString cid, FIDString iid, void** obj) override;
  tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) override;
  tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) override;
  tresult PLUGIN_API setHostContext(FUnknown* context) override;

private:
  struct ClassEntry
  {
    PClassInfo2 info8;
    PClassInfoW info16;
    CreateFunction createFunction;
    void* context;
  };

  // Null for an index outside the list.
  const ClassEntry* classAt(int32 index) const;

  PFactoryInfo mFactoryInfo;
  std::vector<ClassEntry> mClasses;
};

// The module's factory while one exists: set by the module's GetPluginFactory,
// cleared by that factory's destructor.
extern IPluginFactory* gPluginFactory;
} // namespace Steinberg
