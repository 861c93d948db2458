#pragma once

#include "aaxsdk/AAX.h"
#include "aaxsdk/ACF.h"

class AAX_ICollection;

// The module's description of its effects, defined by the effect: registers them in
// the host's collection and answers 0 or the AAX result of what failed. It may also
// end with an exception.
AAX_Result DescribeAaxEffect(AAX_ICollection* collection);

// The registration behind ACFRegisterPlugin. Asks `host` for its collection, runs
// DescribeAaxEffect on it (a non-zero answer counts as a raised AAX result), then asks
// the collection for the plug-in definition. A missing collection or definition is
// AAX_ERROR_NULL_OBJECT. Nothing escapes: a raised AAX result is traced as
// "AAXRegisterPlugin exception caught: %s" and answered, any other exception is traced
// the same way (with "unknown" when it has no text) and answered with
// AAX_ERROR_UNKNOWN_EXCEPTION. `definition` is set only on success; a null one answers
// ACF_E_POINTER with nothing described.
AAX_Result AAXRegisterPlugin(IACFUnknown* host, IACFPluginDefinition** definition);
