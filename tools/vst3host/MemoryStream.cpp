/*
 * A growable byte buffer with one position shared by read, write, seek and tell. Reads stop at
 * whichever comes first, the buffer's size or the limit set by failReads, and the injected
 * ReadFailure decides what they answer. Writes grow the buffer unless failWrites was called.
 */
#include "tools/vst3host/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace vst3host
{
MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes)
  : mBytes(std::move(bytes))
{
}

void MemoryStream::failReads(ReadFailure failure, int64 readableBytes)
{
  mReadFailure = failure;
  mReadableBytes = readableBytes;
}

tresult PLUGIN_API MemoryStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
  if (numBytesRead != nullptr)
    *numBytesRead = 0;
  if (buffer == nullptr || numBytes < 0)
    return kInvalidArgument;
  // Example: 10 bytes, limit 6, position 4, asking for 5. end is 6 and count is clamp(2, 0, 5) =
  // 2, so the position becomes 6. With Short this read answers false; with AtEnd it answers ok,
  // and only the next read answers false.
  const int64 end = std::min(static_cast<int64>(mBytes.size()), mReadableBytes);
  const int64 count = std::clamp<int64>(end - mPosition, 0, numBytes);
  if (count > 0)
    std::memcpy(buffer, mBytes.data() + mPosition, static_cast<std::size_t>(count));
  mPosition += count;
  if (numBytesRead != nullptr)
    *numBytesRead = static_cast<int32>(count);
  // The numBytes > 0 test keeps a zero-byte read at the end answering ok.
  const bool fails = (mReadFailure == ReadFailure::AtEnd && count == 0 && numBytes > 0) ||
                     (mReadFailure == ReadFailure::Short && count < numBytes);
  return fails ? kResultFalse : kResultOk;
}

tresult PLUGIN_API MemoryStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
  if (numBytesWritten != nullptr)
    *numBytesWritten = 0;
  if (buffer == nullptr || numBytes < 0)
    return kInvalidArgument;
  if (mFailWrites)
    return kResultFalse;
  // After a seek past the end, resize grows the vector and zero-fills the gap between the old end
  // and the position.
  const auto end = static_cast<std::size_t>(mPosition + numBytes);
  if (end > mBytes.size())
    mBytes.resize(end);
  std::memcpy(mBytes.data() + mPosition, buffer, static_cast<std::size_t>(numBytes));
  mPosition += numBytes;
  if (numBytesWritten != nullptr)
    *numBytesWritten = numBytes;
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::seek(int64 pos, int32 mode, int64* result)
{
  int64 target = 0;
  switch (mode)
  {
  case kIBSeekSet:
    target = pos;
    break;
  case kIBSeekCur:
    target = mPosition + pos;
    break;
  case kIBSeekEnd:
    target = static_cast<int64>(mBytes.size()) + pos;
    break;
  default:
    return kInvalidArgument;
  }
  // The target is logged before it is checked, so a refused seek before the start still appears in
  // seekTargets.
  mSeekTargets.push_back(target);
  const bool accepted = target >= 0;
  if (accepted)
    mPosition = target;
  if (result != nullptr)
    *result = mPosition;
  return accepted ? kResultOk : kResultFalse;
}

tresult PLUGIN_API MemoryStream::tell(int64* pos)
{
  if (pos == nullptr)
    return kInvalidArgument;
  *pos = mPosition;
  return kResultOk;
}
} // namespace vst3host
