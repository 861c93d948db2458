/*
 * Loads a plug-in binary through the platform's dynamic loader and wraps it. Load resolves a
 * bundle to its binary, requires the factory, entry and exit exports, runs the entry once and
 * keeps the handle. factory() creates and caches the plug-in factory on first use. unload releases
 * that factory, runs the exit and closes the library. The per-platform helpers differ in that the
 * Windows entry takes no argument, while the others receive the library handle.
 */
#include "tools/vst3host/Vst3Module.h"

#include "tools/vst3host/BundlePath.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace vst3host
{
namespace
{
#if defined(_WIN32)
void* OpenLibrary(const std::filesystem::path& path, std::string* error)
{
  HMODULE library = LoadLibraryW(path.wstring().c_str());
  if (library == nullptr && error != nullptr)
    *error = "cannot load " + path.string() + " (error " + std::to_string(GetLastError()) + ")";
  return reinterpret_cast<void*>(library);
}
void* FindSymbol(void* library, const char* name)
{
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
constexpr const char* kEntryName = "InitDll";
constexpr const char* kExitName = "ExitDll";
using EntryFunction = bool (*)();
bool RunEntry(void* entry, void*) { return reinterpret_cast<EntryFunction>(entry)(); }
#else
void* OpenLibrary(const std::filesystem::path& path, std::string* error)
{
  // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here. RTLD_LOCAL
  // keeps the module's symbols out of other libraries' lookups.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr && error != nullptr)
    *error = std::string("cannot load ") + path.string() + ": " + dlerror();
  return library;
}
void* FindSymbol(void* library, const char* name) { return dlsym(library, name); }
void CloseLibrary(void* library) { dlclose(library); }
constexpr const char* kEntryName = "ModuleEntry";
constexpr const char* kExitName = "ModuleExit";
using EntryFunction = bool (*)(void*);
bool RunEntry(void* entry, void* library) { return reinterpret_cast<EntryFunction>(entry)(library); }
#endif
} // namespace

std::shared_ptr<Vst3Module> Vst3Module::Load(const std::filesystem::path& bundleOrModule, std::string* error)
{
  std::string reason;
  const std::filesystem::path binary = ResolveModulePath(bundleOrModule, &reason);
  // An empty path means ResolveModulePath failed and has already left its reason.
  void* library = binary.empty() ? nullptr : OpenLibrary(binary, &reason);
  if (library == nullptr)
  {
    if (error != nullptr)
      *error = reason;
    return nullptr;
  }
  void* getFactory = FindSymbol(library, "GetPluginFactory");
  void* entry = FindSymbol(library, kEntryName);
  void* exit = FindSymbol(library, kExitName);
  const char* missing = getFactory == nullptr ? "GetPluginFactory"
                        : entry == nullptr    ? kEntryName
                        : exit == nullptr     ? kExitName
                                              : nullptr;
  // The entry runs only when all three exports exist. If it fails, the library is closed and no
  // exit is called.
  if (missing != nullptr || !RunEntry(entry, library))
  {
    if (error != nullptr)
      *error = binary.string() + (missing != nullptr ? std::string(" does not export ") + missing
                                                     : std::string(": the module entry failed"));
    CloseLibrary(library);
    return nullptr;
  }

  std::shared_ptr<Vst3Module> module(new Vst3Module);
  module->mBinaryPath = binary;
  module->mLibrary = library;
  module->mGetFactory = reinterpret_cast<GetFactoryFunction>(getFactory);
  module->mEntry = entry;
  module->mExit = reinterpret_cast<ExitFunction>(exit);
  return module;
}

Vst3Module::~Vst3Module() { unload(); }

IPluginFactory* Vst3Module::factory()
{
  // The adopted factory is requested once and kept until unload.
  if (!mFactory && mGetFactory != nullptr)
    mFactory = IPtr<IPluginFactory>::adopt(mGetFactory());
  return mFactory.get();
}

// Unlike factory(), this calls the export each time and bypasses the cache.
IPluginFactory* Vst3Module::callGetPluginFactory() const { return mGetFactory != nullptr ? mGetFactory() : nullptr; }

void* Vst3Module::symbol(const char* name) const { return mLibrary != nullptr ? FindSymbol(mLibrary, name) : nullptr; }

bool Vst3Module::callModuleEntry() const { return mLibrary != nullptr && RunEntry(mEntry, mLibrary); }

bool Vst3Module::callModuleExit() const { return mLibrary != nullptr && mExit(); }

bool Vst3Module::unload()
{
  // A second unload, such as the destructor's after an explicit one, answers false and does
  // nothing.
  if (mLibrary == nullptr)
    return false;
  // The factory is released before the exit runs and the library closes, while its code is still
  // loaded.
  mFactory.reset();
  const bool exited = mExit();
  CloseLibrary(mLibrary);
  mLibrary = nullptr;
  mGetFactory = nullptr;
  mEntry = nullptr;
  mExit = nullptr;
  return exited;
}
} // namespace vst3host
