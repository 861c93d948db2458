#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace iplug
{
// One file embedded in a Linux module: its type (the file extension in capitals,
// "PNG", "TTF"), its stored name (the file name in double quotes, the quotes part
// of the name, as on Windows) and its bytes.
struct EmbeddedResource
{
  const char* type;
  const char* storedName;
  const unsigned char* data;
  std::size_t size;
};

// The resources embedded in this module by its resource source
// (resources/EditorResources.cpp). The reference is weak: a binary without that
// source (a test program) has none, as a Windows program has no resources
// without a resource script.
[[gnu::weak]] std::span<const EmbeddedResource> ModuleEmbeddedResources();

// The resource of `type` whose stored name without its first and last characters
// equals `fileName`, ignoring case; answers whether one was found, with its bytes.
bool FindEmbeddedResource(std::span<const EmbeddedResource> resources, const std::string& fileName,
                          const std::string& type, std::vector<unsigned char>& bytes);

// The Resources folder of the bundle `modulePath` lies in: the module sits in
// <bundle>/Contents/<architecture>/, its resources in <bundle>/Contents/Resources.
// Empty for a module outside a bundle's Contents folder: the disk fallback never
// looks in the current directory.
std::string BundleResourceFolder(const std::string& modulePath);

// The path of the loaded module (shared library or program) that holds `address`;
// empty when the dynamic loader knows none.
std::string ModulePathOf(const void* address);
} // namespace iplug
