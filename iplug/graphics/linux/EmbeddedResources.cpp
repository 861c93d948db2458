/*
 * Finds files embedded in a Linux module by type and name, and works out the Resources folder of
 * the bundle holding the module from the path the dynamic loader reports.
 */
#include "iplug/graphics/linux/EmbeddedResources.h"

#include "iplug/graphics/IGraphics.h"

#include <dlfcn.h>
#include <filesystem>
#include <strings.h>

namespace iplug
{
bool FindEmbeddedResource(std::span<const EmbeddedResource> resources, const std::string& fileName,
                          const std::string& type, std::vector<unsigned char>& bytes)
{
  for (const EmbeddedResource& resource : resources)
  {
    // The type compares ignoring case; the name test is IGraphics' own.
    if (strcasecmp(resource.type, type.c_str()) != 0 || !IGraphics::ResourceNameMatches(resource.storedName, fileName))
      continue;
    bytes.assign(resource.data, resource.data + resource.size);
    return true;
  }
  return false;
}

std::string BundleResourceFolder(const std::string& modulePath)
{
  if (modulePath.empty())
    return {};
  // Two folders up from the module file: <bundle>/Contents/<arch>/plugin.so gives
  // <bundle>/Contents.
  const std::filesystem::path contents = std::filesystem::path(modulePath).parent_path().parent_path();
  if (contents.filename() != "Contents")
    return {};
  return (contents / "Resources").string();
}

std::string ModulePathOf(const void* address)
{
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
    return {};
  // A program's own path comes as it was started, possibly relative.
  std::error_code error;
  // A failure becomes an empty path, the same answer as for an unknown module.
  const std::filesystem::path absolute = std::filesystem::absolute(info.dli_fname, error);
  return error ? std::string() : absolute.string();
}
} // namespace iplug
