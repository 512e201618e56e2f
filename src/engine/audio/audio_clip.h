#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Glimmet {

/// Names a sound file and knows its length; the samples are streamed while it plays. A plain value, and a default-made
/// one is no clip.
class AudioClip {
 public:
  AudioClip() = default;

  /// The asset "sounds/NAME.wav" or "music/NAME.ogg". Throws FatalError when it is missing or unreadable.
  static AudioClip Load(std::string_view name);

  explicit operator bool() const { return !file.empty(); }
  std::string Name() const { return file.stem(); }
  const std::filesystem::path& File() const { return file; }
  /// In seconds, at pitch 1.
  float Length() const { return length; }

 private:
  std::filesystem::path file;
  float length = 0;
};

}  // namespace Glimmet
