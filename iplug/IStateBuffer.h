#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace iplug
{
// A growable byte buffer for state blocks, in the machine's byte order (little-endian
// on every platform we build for).
class IStateBuffer
{
public:
  template <typename T> void Put(const T& value)
  {
    static_assert(std::is_trivially_copyable_v<T>);
    PutBytes(&value, sizeof(T));
  }

  void PutBytes(const void* data, std::size_t size)
  {
    if (size == 0)
      return;
    const std::size_t end = mBytes.size();
    mBytes.resize(end + size);
    std::memcpy(mBytes.data() + end, data, size);
  }

  // Reads a value at `position` and answers the position after it, or -1 with the
  // value 0 when the position is negative or fewer bytes than the value's width
  // remain.
  template <typename T> int Get(T& value, int position) const
  {
    static_assert(std::is_trivially_copyable_v<T>);
    if (position < 0 || static_cast<std::size_t>(position) > mBytes.size() ||
        mBytes.size() - static_cast<std::size_t>(position) < sizeof(T))
    {
      value = T{};
      return -1;
    }
    std::memcpy(&value, mBytes.data() + position, sizeof(T));
    return position + static_cast<int>(sizeof(T));
  }

  const std::uint8_t* Data() const { return mBytes.data(); }
  int Size() const { return static_cast<int>(mBytes.size()); }
  void Clear() { mBytes.clear(); }

private:
  std::vector<std::uint8_t> mBytes;
};
} // namespace iplug
