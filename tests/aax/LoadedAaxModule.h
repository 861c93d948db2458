#pragma once

#include "tests/aax/AaxModuleFixture.h"

// The built MORVANTE.aaxplugin, loaded through its exports.
class LoadedAaxModule : public AaxModuleFixture
{
protected:
  std::unique_ptr<AaxModule> OpenModule(std::string* error) override;
};
