/*
 * Writes a stereo signal as a RIFF WAVE file: a 44-byte header declaring IEEE float format, then
 * each frame's left and right samples as 32-bit floats. mRight must hold at least as many samples
 * as mLeft, since only the left length is used.
 */
#include "WavFile.h"

#include <fstream>

namespace
{
// The byte order of the hosts we build for (x86-64) is already little-endian.
template <typename T> void Put(std::ofstream& file, T value)
{
  file.write(reinterpret_cast<const char*>(&value), sizeof(T));
}
} // namespace

bool WriteWavFile(const std::string& path, const StereoSignal& signal)
{
  constexpr std::uint16_t kChannels = 2;
  constexpr std::uint16_t kBytesPerSample = 4;
  constexpr std::uint16_t kFloatFormat = 3;
  const auto frames = static_cast<std::uint32_t>(signal.mLeft.size());
  const auto rate = static_cast<std::uint32_t>(signal.mSampleRate);
  const std::uint32_t dataBytes = frames * kChannels * kBytesPerSample;

  std::ofstream file(path, std::ios::binary);
  file.write("RIFF", 4);
  // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk header (8), its
  // body (16) and the data chunk header (8) make 36, plus the samples.
  Put<std::uint32_t>(file, 36 + dataBytes);
  file.write("WAVEfmt ", 8);
  Put<std::uint32_t>(file, 16);
  Put<std::uint16_t>(file, kFloatFormat);
  Put<std::uint16_t>(file, kChannels);
  Put<std::uint32_t>(file, rate);
  // This is the byte rate. At 48000 Hz it is 48000 × 2 × 4 = 384000.
  Put<std::uint32_t>(file, rate * kChannels * kBytesPerSample);
  // One frame, both channels, takes 8 bytes.
  Put<std::uint16_t>(file, kChannels * kBytesPerSample);
  Put<std::uint16_t>(file, 8 * kBytesPerSample);
  file.write("data", 4);
  Put<std::uint32_t>(file, dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i)
  {
    Put(file, static_cast<float>(signal.mLeft[i]));
    Put(file, static_cast<float>(signal.mRight[i]));
  }
  // A file that failed to open leaves the stream failed, and so does any failed write, so both
  // cases return false.
  return static_cast<bool>(file);
}
