#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 32-bit float PCM WAV, interleaved stereo.
struct StereoSignal
{
  double mSampleRate = 48000.0;
  std::vector<double> mLeft;
  std::vector<double> mRight;
};

// Returns false when the file cannot be written.
bool WriteWavFile(const std::string& path, const StereoSignal& signal);
