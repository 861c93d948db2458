#include "tests/aax/LoadedAaxModule.h"

#include <algorithm>

std::unique_ptr<AaxModule> LoadedAaxModule::OpenModule(std::string* error)
{
  std::string path = AAX_MODULE_PATH;
#if defined(_WIN32)
  // The build's path is a Unix one; wine shows the Unix root as drive Z.
  std::replace(path.begin(), path.end(), '/', '\\');
  path = "Z:" + path;
#endif
  return AaxModule::Load(path, error);
}
