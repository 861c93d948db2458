#pragma once

// The module's exports, through which a host loads it: found by name, with C linkage.

#include "aaxsdk/ACF.h"

#if defined(_WIN32)
#define ACF_EXPORT __declspec(dllexport)
#else
#define ACF_EXPORT __attribute__((visibility("default")))
#endif

// The AAX SDK revision the module is built against, as ACFGetSDKVersion reports it.
constexpr acfUInt64 AAX_SDK_VERSION = 0x00000204013449EAull;

extern "C"
{
  // Describes the module's effects into the collection the host offers on `host`
  // (AAX_IID_ICollection) and, on success, puts the host's plug-in definition into
  // `definition`. Answers 0 or an AAX result; ACF_E_POINTER for a null `definition`.
  ACF_EXPORT ACFRESULT ACFRegisterPlugin(IACFUnknown* host, IACFPluginDefinition** definition);
  // The module has no separately registered components: sets `component` to null.
  ACF_EXPORT ACFRESULT ACFRegisterComponent(IACFUnknown* host, acfUInt32 index, IACFUnknown** component);
  // No class factory: sets `factory` to null and answers AAX_ERROR_UNIMPLEMENTED.
  ACF_EXPORT ACFRESULT ACFGetClassFactory(IACFUnknown* host, const acfCLSID& classId, const acfIID& iid,
                                          void** factory);
  // Writes AAX_SDK_VERSION; ACF_E_POINTER for a null place.
  ACF_EXPORT ACFRESULT ACFGetSDKVersion(acfUInt64* version);
  // Answers the number of the module's live objects; 0 when it may be unloaded.
  ACF_EXPORT ACFRESULT ACFCanUnloadNow(IACFUnknown* host);
  // Takes the host's services (AAX_IID_IHostServices) unless the module holds them
  // already; a null `host` lets go of them.
  ACF_EXPORT ACFRESULT ACFStartup(IACFUnknown* host);
  // Lets go of the host's services.
  ACF_EXPORT ACFRESULT ACFShutdown(IACFUnknown* host);
}
