#pragma once

#include <cstdint>

#include "engine/audio/audio_output.h"

namespace Glimmet {

/// Plays the mix on the desktop's default sound device. Without a device it stays silent, which is no error.
class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  void Start(Mixer& mixer) override;

 private:
  bool hasSubsystem = false;
  uint32_t device = 0;
};

}  // namespace Glimmet
