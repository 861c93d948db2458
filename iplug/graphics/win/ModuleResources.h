#pragma once

#include <string>
#include <vector>
#include <windows.h>

namespace iplug
{
// The editor's images and font embedded in `module` (an HMODULE). The resource
// script names each by its file name in double quotes, and the quotes are part of
// the stored name; the type is the file extension in capitals. A resource matches
// `fileName` when its type is `type` and its name without its first and last
// characters equals `fileName`, both in lower case. Answers whether one was found,
// with its bytes.
bool FindModuleResource(void* module, const std::string& fileName, const std::string& type,
                        std::vector<unsigned char>& bytes);

// The Resources folder of the bundle the module lies in (UTF-8): the module sits in
// <bundle>/Contents/<architecture>/, its resources in <bundle>/Contents/Resources.
// Empty for a module outside a bundle's Contents folder: the disk fallback never
// looks in the current directory.
std::string ModuleResourceFolder(void* module);
} // namespace iplug
