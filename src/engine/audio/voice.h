#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/sound_stream.h"

namespace Glimmet {

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

/// One sound in the mix: streams it, resamples it to the output's rate and its pitch, and scales it.
/// A change of volume or a pause takes one block, so that it does not click.
class Voice {
 public:
  /// Without a stream the voice is silent.
  Voice(std::unique_ptr<SoundStream> stream, int outputRate);

  void AddTo(std::span<StereoFrame> block, const VoiceSettings& settings);

 private:
  StereoFrame NextFrame(bool loop);
  StereoFrame Interpolate() const;

  std::unique_ptr<SoundStream> stream;
  double framesPerOutputFrame = 0;
  std::array<StereoFrame, 1024> decoded;
  std::span<const StereoFrame> unread;
  /// The frames around the playing position, which lies `phase` beyond the second. It starts by filling up.
  std::array<StereoFrame, 4> window;
  double phase = 3;
  std::optional<float> gain;
};

}  // namespace Glimmet
