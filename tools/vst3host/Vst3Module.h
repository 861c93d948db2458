#pragma once

#include "vst3sdk/IPtr.h"
#include "vst3sdk/pluginterfaces/PluginFactory.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vst3host
{
using namespace Steinberg;

// A loaded VST 3 module, driven through its exports as hosts drive it: load the
// library, run the module entry (ModuleEntry with the library handle on Linux,
// InitDll on Windows), then GetPluginFactory; at the end release the factory, run
// the module exit (ModuleExit, ExitDll) and unload.
class Vst3Module
{
public:
  // Null, with the reason in error, when the path holds no module, the library
  // does not load, an export is missing or the module entry answers false.
  static std::shared_ptr<Vst3Module> Load(const std::filesystem::path& bundleOrModule, std::string* error);

  Vst3Module(const Vst3Module&) = delete;
  Vst3Module& operator=(const Vst3Module&) = delete;
  ~Vst3Module();

  const std::filesystem::path& binaryPath() const { return mBinaryPath; }

  // The module's factory, fetched once and held until the module is unloaded; null
  // when GetPluginFactory gives none.
  IPluginFactory* factory();
  // Calls GetPluginFactory itself: the caller owns the reference it answers.
  IPluginFactory* callGetPluginFactory() const;
  // An export of the module, or null.
  void* symbol(const char* name) const;
  // Run the module entry or exit once more, as a host that loads the module twice
  // does; answer its result (false once unloaded).
  bool callModuleEntry() const;
  bool callModuleExit() const;

  // Releases the held factory, runs the module exit and unloads; answers the
  // module exit's result. Later calls answer false and do nothing.
  bool unload();

private:
  using GetFactoryFunction = IPluginFactory*(PLUGIN_API*)();
  using ExitFunction = bool (*)();

  Vst3Module() = default;

  std::filesystem::path mBinaryPath;
  void* mLibrary = nullptr;
  GetFactoryFunction mGetFactory = nullptr;
  void* mEntry = nullptr;
  ExitFunction mExit = nullptr;
  IPtr<IPluginFactory> mFactory;
};
} // namespace vst3host
