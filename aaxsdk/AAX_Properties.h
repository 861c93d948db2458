#pragma once

#include <cstdint>

// Identifiers of a component's properties (AAX_IPropertyMap). Every value is 32 bits.
// The names are this module's own.
enum AAX_EProperty : std::int32_t
{
  AAX_eProperty_ManufacturerID = 11,
  AAX_eProperty_ProductID = 12,
  AAX_eProperty_PlugInID_Native = 13,
  AAX_eProperty_PlugInID_AudioSuite = 14,
  AAX_eProperty_InputStemFormat = 51,
  AAX_eProperty_OutputStemFormat = 52,
  AAX_eProperty_LatencyContribution = 56, // samples
  AAX_eProperty_CanBypass = 60,
  AAX_eProperty_HybridOutputStemFormat = 90,
  AAX_eProperty_HybridInputStemFormat = 91,
  AAX_eProperty_SupportsSideChainInput = 116,
  AAX_eProperty_UsesClientGUI = 151, // the host draws the editor from the parameters
  AAX_eProperty_Constraint_AlwaysProcess = 300,
  AAX_eProperty_Constraint_MultiMonoSupport = 304, // 0: no multi-mono instances
  AAX_eProperty_UsesTransport = 306,
};
