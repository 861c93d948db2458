#pragma once

#include "aaxsdk/AAX.h"
#include "iplug/ChannelIo.h"
#include "iplug/aax/AaxComponentSetup.h"

class AAX_ICollection;
class AAX_IEffectDescriptor;

// Registers the effect in the host's collection: names, category, one component per
// I/O configuration, the creation procedures, the effect itself, the manufacturer
// and the package version. Answers the ORed AAX results of the steps that count, or
// ends with the exception of a failing component registration.
AAX_Result DescribeAaxEffect(AAX_ICollection* collection);

// Adds every line of `nameText` as an effect name (results ORed into the answer) and
// as a package name (results not looked at), up to the first empty line.
AAX_Result AddAaxEffectNames(const char* nameText, AAX_IEffectDescriptor& effect, AAX_ICollection& collection);

// Fills the stems, identifiers and flags of one configuration's component into a
// setup that holds its defaults.
void FillAaxSetupInfo(const iplug::IOConfig& config, AAX_CTypeID nativeTypeId, AAX_CTypeID audioSuiteTypeId,
                      iplug::AaxComponentSetup& setupInfo);

// The stem format of a bus's channel count; AAX_eStemFormat_None for counts with no
// layout. The bus must exist.
std::int32_t AaxStemFormatForChannels(const iplug::IOConfig& config, iplug::ERoute direction, std::int32_t busIdx);
