/*
 * Reads resources embedded in a module and finds the bundle folder the module sits in.
 * FindModuleResource enumerates the names stored under the upper-cased type, lets
 * MatchResourceName stop at the first name IGraphics::ResourceNameMatches accepts, then loads that
 * stored name and copies its bytes. ModuleResourceFolder takes the module's full path, climbs two
 * folders, and answers the Resources folder beside a Contents folder, converted to UTF-8 by Utf8.
 */
#include "iplug/graphics/win/ModuleResources.h"

#include "iplug/graphics/IGraphics.h"

// After the framework's headers: <windows.h> defines macros such as DrawText.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <windows.h>

namespace iplug
{
namespace
{
// Carries the wanted name into the enumeration callback and the stored name back out; an empty
// found means nothing matched.
struct NameSearch
{
  const std::string& wanted;
  std::string found;
};

BOOL CALLBACK MatchResourceName(HMODULE, LPCSTR, LPSTR name, LONG_PTR parameter)
{
  // Resources identified by number rather than by name cannot match a file name, so they are
  // skipped.
  if (IS_INTRESOURCE(name))
    return TRUE;
  NameSearch& search = *reinterpret_cast<NameSearch*>(parameter);
  if (!IGraphics::ResourceNameMatches(name, search.wanted))
    return TRUE;
  search.found = name;
  // Answering FALSE ends the enumeration at the first match.
  return FALSE;
}

std::string Utf8(const std::wstring& text)
{
  const int size =
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string converted(static_cast<std::size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), converted.data(), size, nullptr,
                      nullptr);
  return converted;
}
} // namespace

bool FindModuleResource(void* moduleHandle, const std::string& fileName, const std::string& type,
                        std::vector<unsigned char>& bytes)
{
  const auto module = static_cast<HMODULE>(moduleHandle);
  std::string upperType = type;
  std::transform(upperType.begin(), upperType.end(), upperType.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  NameSearch search{fileName, {}};
  EnumResourceNamesA(module, upperType.c_str(), MatchResourceName, reinterpret_cast<LONG_PTR>(&search));
  if (search.found.empty())
    return false;

  // The lookup uses the stored name found above, with its quotes and case as stored, not fileName.
  HRSRC resource = FindResourceA(module, search.found.c_str(), upperType.c_str());
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const auto* data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
  if (!data)
    return false;
  bytes.assign(data, data + SizeofResource(module, resource));
  return true;
}

std::string ModuleResourceFolder(void* moduleHandle)
{
  const auto module = static_cast<HMODULE>(moduleHandle);
  if (!module)
    return {};
  std::wstring path(MAX_PATH, L'\0');
  // GetModuleFileNameW answers the buffer size when it cuts the path short, so the buffer doubles
  // and the call repeats until the length fits.
  for (;;)
  {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
      return {};
    if (length < path.size())
    {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // For <bundle>\Contents\<architecture>\<module> this gives <bundle>\Contents, and the folder
  // name is compared without regard to case.
  const std::filesystem::path contents = std::filesystem::path(path).parent_path().parent_path();
  if (_wcsicmp(contents.filename().c_str(), L"Contents") != 0)
    return {};
  return Utf8((contents / L"Resources").native());
}
} // namespace iplug
