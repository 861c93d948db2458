#pragma once

// Scalar types shared by every AAX interface of the module.

#include <cstdint>

using AAX_Result = std::int32_t;
using AAX_CTypeID = std::uint32_t;    // four-character codes, first character in the high byte
using AAX_CParamID = const char*;     // parameter identifiers are texts
using AAX_CFieldIndex = std::int32_t; // position of a field in a component's context record
using AAX_CPropertyValue = std::int32_t;
using AAX_CProcPtrID = std::int32_t;
using AAX_CSampleRate = float;
