#pragma once

#include "aaxsdk/AAX.h"

#include <cstddef>

// One state chunk as host and effect hand it to each other: a 56-byte header, then
// fSize bytes of data. Whoever allocates a record allocates AAX_cPlugInChunkHeaderSize
// plus the data's size; fData names the first data byte.
struct AAX_SPlugInChunk
{
  std::int32_t fSize; // bytes of data after the header
  std::int32_t fVersion;
  AAX_CTypeID fManufacturerID;
  AAX_CTypeID fProductID;
  AAX_CTypeID fPlugInID;
  AAX_CTypeID fChunkID;
  char fName[32];
  char fData[1];
};

constexpr std::size_t AAX_cPlugInChunkHeaderSize = 56;
static_assert(offsetof(AAX_SPlugInChunk, fSize) == 0);
static_assert(offsetof(AAX_SPlugInChunk, fChunkID) == 20);
static_assert(offsetof(AAX_SPlugInChunk, fData) == AAX_cPlugInChunkHeaderSize);
