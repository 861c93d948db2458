#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/ACF.h"

// The host's diagnostics, asked for on the host's unknown at ACFStartup.
class AAX_IHostServices
{
public:
  virtual AAX_Result HandleAssertFailure(const char* file, std::int32_t line, const char* note, std::int32_t flags) = 0;
  virtual AAX_Result Trace(std::int32_t priority, const char* message) = 0;

protected:
  ~AAX_IHostServices() = default;
};

// {6b36e878-11a6-467c-9379-f2b91607a3ff}, this module's own value.
constexpr acfIID AAX_IID_IHostServices = {0x6B36E878, 0x11A6, 0x467C, {0x93, 0x79, 0xF2, 0xB9, 0x16, 0x07, 0xA3, 0xFF}};
