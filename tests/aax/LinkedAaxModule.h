#pragma once

#include "tests/aax/AaxModuleFixture.h"

// The module linked into the program, called through the same exports; the test can
// reach what lies behind them, such as the clock of the random sources.
class LinkedAaxModule : public AaxModuleFixture
{
protected:
  std::unique_ptr<AaxModule> OpenModule(std::string*) override
  {
    return std::make_unique<AaxModule>(LinkedAaxExports());
  }
};
