#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct StereoSignal
{
  double mSampleRate = 48000.0;
  std::vector<double> mLeft;
  std::vector<double> mRight;
};

// Writes 32-bit float PCM WAV, interleaved stereo. Returns false when the file
// cannot be written.
bool WriteWavFile(const std::string& path, const StereoSignal& signal);

// Reads 16-bit integer or 32-bit float PCM WAV, mono (played on both channels) or
// stereo. Returns false, leaving signal as it was, when the file cannot be read or
// holds another format.
bool ReadWavFile(const std::string& path, StereoSignal& signal);
