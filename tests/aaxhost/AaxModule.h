#pragma once

#include "aaxsdk/AAX_Exports.h"

#include <memory>
#include <string>

// The exports of an AAX module, as a host reaches them.
struct AaxExports
{
  decltype(&::ACFRegisterPlugin) ACFRegisterPlugin;
  decltype(&::ACFRegisterComponent) ACFRegisterComponent;
  decltype(&::ACFGetClassFactory) ACFGetClassFactory;
  decltype(&::ACFGetSDKVersion) ACFGetSDKVersion;
  decltype(&::ACFCanUnloadNow) ACFCanUnloadNow;
  decltype(&::ACFStartup) ACFStartup;
  decltype(&::ACFShutdown) ACFShutdown;
};

// The exports of the module linked into this program. Only a program that links the
// module's exports may call it.
inline AaxExports LinkedAaxExports()
{
  return {&::ACFRegisterPlugin, &::ACFRegisterComponent, &::ACFGetClassFactory, &::ACFGetSDKVersion,
          &::ACFCanUnloadNow,   &::ACFStartup,           &::ACFShutdown};
}

// An AAX module a host uses: either one linked into the program, or a library loaded
// from a file (dlopen, LoadLibrary) and unloaded when the object goes.
class AaxModule
{
public:
  explicit AaxModule(const AaxExports& linked)
    : mExports(linked)
  {
  }
  // Null, with the reason in `error`, when the library cannot be loaded or lacks one
  // of the exports.
  static std::unique_ptr<AaxModule> Load(const std::string& path, std::string* error);
  AaxModule(const AaxModule&) = delete;
  AaxModule& operator=(const AaxModule&) = delete;
  ~AaxModule();

  const AaxExports& Exports() const { return mExports; }

private:
  AaxModule(void* library, const AaxExports& exports)
    : mLibrary(library)
    , mExports(exports)
  {
  }

  void* mLibrary = nullptr;
  AaxExports mExports;
};

// The path of `fileName` in the folder of the running program.
std::string PathBesideExecutable(const std::string& fileName);
