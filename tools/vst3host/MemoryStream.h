#pragma once

#include "tools/vst3host/HostObject.h"
#include "vst3sdk/pluginterfaces/BStream.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace vst3host
{
// A host's state stream over bytes in memory. By default it behaves as hosts'
// memory streams do: a read past the end delivers what is left and answers ok.
// Failures can be injected to stand in for hosts whose streams answer otherwise.
class MemoryStream : public HostObject<IBStream>
{
public:
  enum class ReadFailure
  {
    None,
    // A read that starts at or past the end delivers nothing and answers false.
    AtEnd,
    // A read that cannot deliver every byte asked for delivers what there is and
    // answers false.
    Short
  };

  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes);

  // Reads see the stream as ending after readableBytes (or at its real end,
  // whichever comes first), and end as `failure` says.
  void failReads(ReadFailure failure, int64 readableBytes = std::numeric_limits<int64>::max());
  // Writes store nothing and answer false.
  void failWrites() { mFailWrites = true; }

  const std::vector<std::uint8_t>& bytes() const { return mBytes; }
  int64 position() const { return mPosition; }
  // Every position a seek asked for, refused ones included.
  const std::vector<int64>& seekTargets() const { return mSeekTargets; }

  tresult PLUGIN_API read(void* buffer, int32 numBytes, int32* numBytesRead) override;
  tresult PLUGIN_API write(void* buffer, int32 numBytes, int32* numBytesWritten) override;
  // A seek before the start is refused (false) and leaves the position; one past
  // the end is allowed: reads there deliver nothing, writes fill the gap with zeros.
  tresult PLUGIN_API seek(int64 pos, int32 mode, int64* result) override;
  tresult PLUGIN_API tell(int64* pos) override;

private:
  std::vector<std::uint8_t> mBytes;
  int64 mPosition = 0;
  ReadFailure mReadFailure = ReadFailure::None;
  int64 mReadableBytes = std::numeric_limits<int64>::max();
  bool mFailWrites = false;
  std::vector<int64> mSeekTargets;
};
} // namespace vst3host
