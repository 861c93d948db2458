/*
 * Gives a host the seven ACF entry points of an AAX module, either linked into the program or
 * loaded from a library file. Load opens the library through platform wrappers and resolves each
 * export by name. If any export is missing it closes the library again. The destructor unloads
 * only libraries that Load opened.
 */
#include "tests/aaxhost/AaxModule.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace
{
#if defined(_WIN32)
void* OpenLibrary(const std::string& path) { return LoadLibraryA(path.c_str()); }
void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
// Converted through the type that matches every function type.
void (*FindSymbol(void* library, const char* name))()
{
  return reinterpret_cast<void (*)()>(GetProcAddress(static_cast<HMODULE>(library), name));
}
std::string LastError() { return "error " + std::to_string(GetLastError()); }
#else
// RTLD_NOW binds all symbols at load, so unresolved references fail here rather than at a later
// call. RTLD_LOCAL keeps the module's symbols out of lookups by later libraries.
void* OpenLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void CloseLibrary(void* library) { dlclose(library); }
void (*FindSymbol(void* library, const char* name))() { return reinterpret_cast<void (*)()>(dlsym(library, name)); }
std::string LastError()
{
  const char* error = dlerror();
  return error ? error : "unknown error";
}
#endif

template <typename Function> bool Resolve(void* library, const char* name, Function& function, std::string* error)
{
  function = reinterpret_cast<Function>(FindSymbol(library, name));
  // The error names only the first missing export, since the && chain in Load stops there.
  if (!function && error)
    *error = std::string("missing export ") + name;
  return function != nullptr;
}
} // namespace

std::unique_ptr<AaxModule> AaxModule::Load(const std::string& path, std::string* error)
{
  void* library = OpenLibrary(path);
  if (!library)
  {
    if (error)
      *error = "cannot load " + path + ": " + LastError();
    return nullptr;
  }
  AaxExports exports{};
  const bool complete = Resolve(library, "ACFRegisterPlugin", exports.ACFRegisterPlugin, error) &&
                        Resolve(library, "ACFRegisterComponent", exports.ACFRegisterComponent, error) &&
                        Resolve(library, "ACFGetClassFactory", exports.ACFGetClassFactory, error) &&
                        Resolve(library, "ACFGetSDKVersion", exports.ACFGetSDKVersion, error) &&
                        Resolve(library, "ACFCanUnloadNow", exports.ACFCanUnloadNow, error) &&
                        Resolve(library, "ACFStartup", exports.ACFStartup, error) &&
                        Resolve(library, "ACFShutdown", exports.ACFShutdown, error);
  if (!complete)
  {
    CloseLibrary(library);
    return nullptr;
  }
  return std::unique_ptr<AaxModule>(new AaxModule(library, exports));
}

AaxModule::~AaxModule()
{
  // Modules built from linked exports have no library and unload nothing.
  if (mLibrary)
    CloseLibrary(mLibrary);
}

std::string PathBesideExecutable(const std::string& fileName)
{
  std::string program;
#if defined(_WIN32)
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  program.assign(path, length);
  const std::size_t folderEnd = program.find_last_of("\\/");
#else
  char path[4096];
  // readlink does not terminate the text, so only `length` bytes are kept. On failure the program
  // path stays empty and the file name comes back unchanged.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path));
  if (length > 0)
    program.assign(path, static_cast<std::size_t>(length));
  const std::size_t folderEnd = program.find_last_of('/');
#endif
  // The folder keeps its trailing separator: /a/b/runner with lib.so gives /a/b/lib.so.
  return folderEnd == std::string::npos ? fileName : program.substr(0, folderEnd + 1) + fileName;
}
