#pragma once

#include <array>
#include <string>
#include <vector>

namespace Glimmet::Bake {

constexpr int kSampleRate = 44100;

/// The left and the right sample, at full scale from -1 to 1.
using Frame = std::array<float, 2>;
using Audio = std::vector<Frame>;

constexpr size_t FrameCount(double seconds) {
  return static_cast<size_t>(seconds * kSampleRate);
}

/// A 16-bit WAV file.
std::string EncodeWav(const Audio& audio);

/// An Ogg Vorbis file of exactly this many frames; the same audio always gives the same bytes.
std::string EncodeOgg(const Audio& audio);

}  // namespace Glimmet::Bake
