/*
 * Writes and reads RIFF WAVE files for StereoSignal. The writer always emits a 16-byte fmt chunk
 * and interleaved 32-bit floats. The reader loads the whole file, walks the chunks keeping the
 * last fmt values seen, and decodes the first data chunk. Get and Put copy values in host byte
 * order.
 */
#include "tools/audiofiles/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
// The byte order of the hosts we build for (x86-64) is already little-endian.
template <typename T> void Put(std::ofstream& file, T value)
{
  file.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

// memcpy avoids unaligned reads; the caller must keep offset + sizeof(T) within bytes.
template <typename T> T Get(const std::vector<char>& bytes, std::size_t offset)
{
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// WAVE format tags: 1 is integer PCM, 3 is IEEE float.
constexpr std::uint16_t kIntegerFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
} // namespace

bool WriteWavFile(const std::string& path, const StereoSignal& signal)
{
  constexpr std::uint16_t kChannels = 2;
  constexpr std::uint16_t kBytesPerSample = 4;
  const auto frames = static_cast<std::uint32_t>(signal.mLeft.size());
  const auto rate = static_cast<std::uint32_t>(signal.mSampleRate);
  // For 48000 frames this gives 384000 data bytes. The RIFF size adds 36, the header bytes that
  // follow the RIFF size field.
  const std::uint32_t dataBytes = frames * kChannels * kBytesPerSample;

  std::ofstream file(path, std::ios::binary);
  file.write("RIFF", 4);
  Put<std::uint32_t>(file, 36 + dataBytes);
  file.write("WAVEfmt ", 8);
  Put<std::uint32_t>(file, 16);
  Put<std::uint16_t>(file, kFloatFormat);
  Put<std::uint16_t>(file, kChannels);
  Put<std::uint32_t>(file, rate);
  // Byte rate and block align: 48000 × 2 × 4 = 384000 bytes a second and 8 bytes a frame.
  Put<std::uint32_t>(file, rate * kChannels * kBytesPerSample);
  Put<std::uint16_t>(file, kChannels * kBytesPerSample);
  Put<std::uint16_t>(file, 8 * kBytesPerSample);
  file.write("data", 4);
  Put<std::uint32_t>(file, dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i)
  {
    Put(file, static_cast<float>(signal.mLeft[i]));
    Put(file, static_cast<float>(signal.mRight[i]));
  }
  // False when opening or any write failed.
  return static_cast<bool>(file);
}

bool ReadWavFile(const std::string& path, StereoSignal& signal)
{
  std::ifstream file(path, std::ios::binary);
  // A missing file gives an empty vector, which fails the size check.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;

  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  // Chunks are walked in order; each is padded to an even length.
  for (std::size_t chunk = 12; chunk + 8 <= bytes.size();)
  {
    const auto size = Get<std::uint32_t>(bytes, chunk + 4);
    const std::size_t body = chunk + 8;
    // The body is clamped to the bytes present, so a truncated data chunk yields fewer frames
    // instead of reading past the end.
    const std::size_t length = std::min<std::size_t>(size, bytes.size() - body);
    if (std::memcmp(bytes.data() + chunk, "fmt ", 4) == 0 && length >= 16)
    {
      format = Get<std::uint16_t>(bytes, body);
      channels = Get<std::uint16_t>(bytes, body + 2);
      rate = Get<std::uint32_t>(bytes, body + 4);
      bits = Get<std::uint16_t>(bytes, body + 14);
    }
    else if (std::memcmp(bytes.data() + chunk, "data", 4) == 0)
    {
      // The format is checked only when data arrives, so fmt must come first; a data chunk before
      // any fmt fails with format 0.
      const bool supported = (format == kFloatFormat && bits == 32) || (format == kIntegerFormat && bits == 16);
      if (!supported || (channels != 1 && channels != 2) || rate == 0)
        return false;
      // 16-bit stereo uses 4 bytes a frame. A trailing partial frame is dropped by the integer
      // division.
      const std::size_t frameBytes = channels * (bits / 8u);
      const std::size_t frames = length / frameBytes;
      StereoSignal read;
      read.mSampleRate = rate;
      read.mLeft.resize(frames);
      read.mRight.resize(frames);
      for (std::size_t i = 0; i < frames; ++i)
      {
        double samples[2] = {};
        for (std::size_t c = 0; c < channels; ++c)
        {
          const std::size_t at = body + i * frameBytes + c * (bits / 8u);
          // 16-bit samples are divided by 32768: -32768 maps to -1.0 and 32767 to just under 1.0.
          samples[c] = format == kFloatFormat ? Get<float>(bytes, at) : Get<std::int16_t>(bytes, at) / 32768.0;
        }
        read.mLeft[i] = samples[0];
        read.mRight[i] = channels == 2 ? samples[1] : samples[0];
      }
      // signal is assigned only on success, so every failure leaves it untouched.
      signal = std::move(read);
      return true;
    }
    // Odd sizes skip a pad byte: a 15-byte chunk at 12 leads to the next chunk at 12 + 8 + 15 + 1
    // = 36.
    chunk = body + size + (size & 1u);
  }
  return false;
}
