/*
 * Finds the module file a host loads for a user's path. BundleBinaryPath builds the bundle's
 * binary path from the folder name alone and does not touch the disk. ResolveModulePath does check
 * the disk: a regular file is taken as a single-file module, otherwise a directory's binary is
 * used, and it reports why when neither exists.
 */
#include "tools/vst3host/BundlePath.h"

namespace vst3host
{
namespace
{
#if defined(_WIN32)
constexpr const char* kArchitectureFolder = "x86_64-win";
constexpr const char* kModuleExtension = ".vst3";
#else
constexpr const char* kArchitectureFolder = "x86_64-linux";
constexpr const char* kModuleExtension = ".so";
#endif
} // namespace

std::filesystem::path BundleBinaryPath(const std::filesystem::path& bundle)
{
  // A trailing separator leaves an empty file name; the bundle's name is the folder's.
  const std::filesystem::path folder = bundle.has_filename() ? bundle : bundle.parent_path();
  // For /p/Foo.vst3/ the folder is /p/Foo.vst3, so the file name starts as Foo.vst3.
  // replace_extension then gives Foo.so on Linux and leaves Foo.vst3 on Windows.
  std::filesystem::path binary = folder.filename();
  binary.replace_extension(kModuleExtension);
  return folder / "Contents" / kArchitectureFolder / binary;
}

std::filesystem::path ResolveModulePath(const std::filesystem::path& path, std::string* error)
{
  // The error_code overloads keep a missing or unreadable path from throwing; such a path simply
  // fails both tests.
  std::error_code status;
  if (std::filesystem::is_regular_file(path, status))
    return path;
  if (!std::filesystem::is_directory(path, status))
  {
    if (error != nullptr)
      *error = "no bundle or module at " + path.string();
    return {};
  }
  std::filesystem::path binary = BundleBinaryPath(path);
  if (!std::filesystem::is_regular_file(binary, status))
  {
    if (error != nullptr)
      *error = "the bundle has no module " + binary.string();
    return {};
  }
  return binary;
}
} // namespace vst3host
