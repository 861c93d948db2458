#pragma once

#include <filesystem>
#include <string>

namespace vst3host
{
// Where a bundle keeps the module for this platform:
// NAME.vst3/Contents/x86_64-linux/NAME.so, or NAME.vst3/Contents/x86_64-win/NAME.vst3.
std::filesystem::path BundleBinaryPath(const std::filesystem::path& bundle);

// The module file to load for a path a user gives: the bundle's binary for a
// folder, the file itself for a file (a single-file module). Empty, with a reason
// in error, when there is none.
std::filesystem::path ResolveModulePath(const std::filesystem::path& path, std::string* error);
} // namespace vst3host
