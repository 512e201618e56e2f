#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Glimmet {

/// One sample for each ear, from -1 to 1.
struct StereoFrame {
  float left = 0;
  float right = 0;
};

/// Decodes a sound file piece by piece. Opening reads its headers only.
class SoundStream {
 public:
  /// Reads mono or stereo files: 16-bit PCM in ".wav", Vorbis in ".ogg". Null for anything else.
  static std::unique_ptr<SoundStream> Open(const std::filesystem::path& file);

  virtual ~SoundStream() = default;

  virtual int SampleRate() const = 0;
  virtual int64_t FrameCount() const = 0;
  /// Fills the front of `frames` and tells how many; 0 at the end.
  virtual size_t Read(std::span<StereoFrame> frames) = 0;
  virtual void Rewind() = 0;
};

}  // namespace Glimmet
