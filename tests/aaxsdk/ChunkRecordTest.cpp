/*
 * Checks the byte layout of AAX_SPlugInChunk: a 56-byte header with the size at offset 0 and the
 * identifier at offset 20, data starting at 56, and that a record built in a buffer of header plus
 * data reads back at those offsets.
 */
#include "aaxsdk/AAX_SPlugInChunk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
TEST(AaxChunkRecord, HeaderIs56BytesWithSizeAndIdentifierWhereHostsReadThem)
{
  EXPECT_EQ(AAX_cPlugInChunkHeaderSize, 56u);
  EXPECT_EQ(offsetof(AAX_SPlugInChunk, fSize), 0u);
  EXPECT_EQ(offsetof(AAX_SPlugInChunk, fChunkID), 20u);
  EXPECT_EQ(offsetof(AAX_SPlugInChunk, fData), 56u);
  EXPECT_EQ(sizeof(AAX_SPlugInChunk::fSize), 4u);
  EXPECT_EQ(sizeof(AAX_SPlugInChunk::fChunkID), 4u);
}

TEST(AaxChunkRecord, ARecordAllocatedForItsDataHoldsItAfterTheHeader)
{
  // Only the first eight bytes are set; the other 60 are zero.
  const unsigned char data[68] = {1, 2, 3, 4, 5, 6, 7, 8};
  // 56 + 68 = 124 bytes, so writing fData fills the bytes right after the header.
  std::vector<unsigned char> storage(AAX_cPlugInChunkHeaderSize + sizeof(data));
  auto* chunk = reinterpret_cast<AAX_SPlugInChunk*>(storage.data());
  chunk->fSize = sizeof(data);
  chunk->fChunkID = 0x4D565431;
  std::memcpy(chunk->fData, data, sizeof(data));

  std::int32_t size = 0;
  std::uint32_t chunkId = 0;
  // Reading by raw offset instead of through the struct checks the positions a host reads.
  std::memcpy(&size, storage.data(), 4);
  std::memcpy(&chunkId, storage.data() + 20, 4);
  EXPECT_EQ(size, 68);
  EXPECT_EQ(chunkId, 0x4D565431u);
  EXPECT_EQ(std::memcmp(storage.data() + 56, data, sizeof(data)), 0);
}
} // namespace
