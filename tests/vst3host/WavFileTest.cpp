/*
 * Tests the WAV reader and writer. A written stereo file reads back exactly; a hand-built mono
 * 16-bit file with an extra chunk is read onto both channels; a malformed or missing file is
 * refused and the output is left untouched.
 */
#include "tools/audiofiles/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
fs::path TempFile(const char* name) { return fs::temp_directory_path() / name; }

// Writes the value's raw bytes.
template <typename T> void Put(std::ofstream& file, T value)
{
  file.write(reinterpret_cast<const char*>(&value), sizeof(T));
}
} // namespace

TEST(WavFile, ReadsBackWhatItWrites)
{
  StereoSignal signal;
  signal.mSampleRate = 44100.0;
  signal.mLeft = {0.0, 0.5, -0.25};
  signal.mRight = {1.0, -1.0, 0.125};
  const fs::path file = TempFile("vst3host-roundtrip.wav");
  ASSERT_TRUE(WriteWavFile(file.string(), signal));
  StereoSignal read;
  ASSERT_TRUE(ReadWavFile(file.string(), read));
  EXPECT_EQ(read.mSampleRate, 44100.0);
  EXPECT_EQ(read.mLeft, signal.mLeft);
  EXPECT_EQ(read.mRight, signal.mRight);
  fs::remove(file);
}

TEST(WavFile, ReadsMono16BitOnBothChannelsPastOtherChunks)
{
  const fs::path file = TempFile("vst3host-mono16.wav");
  {
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    Put<std::uint32_t>(out, 4 + 26 + 24 + 12);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    // PCM format, 1 channel, 8000 Hz, 16000 bytes per second (8000 x 2), 2-byte frames of 16 bits.
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, 1);
    Put<std::uint32_t>(out, 8000);
    Put<std::uint32_t>(out, 16000);
    Put<std::uint16_t>(out, 2);
    Put<std::uint16_t>(out, 16);
    out.write("LIST", 4);
    Put<std::uint32_t>(out, 3); // odd length: one pad byte follows
    out.write("abc\0", 4);
    out.write("data", 4);
    Put<std::uint32_t>(out, 4);
    // 16384 / 32768 reads as 0.5 and -32768 as -1.0.
    Put<std::int16_t>(out, 16384);
    Put<std::int16_t>(out, -32768);
  }
  StereoSignal read;
  ASSERT_TRUE(ReadWavFile(file.string(), read));
  EXPECT_EQ(read.mSampleRate, 8000.0);
  EXPECT_EQ(read.mLeft, (std::vector<double>{0.5, -1.0}));
  EXPECT_EQ(read.mRight, read.mLeft);
  fs::remove(file);
}

TEST(WavFile, RefusesWhatItCannotRead)
{
  const fs::path file = TempFile("vst3host-garbage.wav");
  // The header is followed by no fmt or data chunk.
  std::ofstream(file, std::ios::binary) << "RIFF....WAVEjunk";
  StereoSignal read;
  // A value set beforehand shows that a refused read leaves the signal as it was.
  read.mLeft = {0.25};
  EXPECT_FALSE(ReadWavFile(file.string(), read));
  EXPECT_FALSE(ReadWavFile((fs::temp_directory_path() / "vst3host-missing.wav").string(), read));
  EXPECT_EQ(read.mLeft, (std::vector<double>{0.25}));
  fs::remove(file);
}
