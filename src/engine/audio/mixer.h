#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>

#include "engine/audio/voice.h"

namespace Glimmet {

/// Adds up any number of voices. The main thread says what should sound, and the output's thread opens, decodes and
/// mixes it outside the lock, so neither waits for the other's work.
class Mixer {
 public:
  static constexpr int kSampleRate = 44'100;
  using VoiceId = uint64_t;

  /// The voice is kept, silent once it has ended, until it is stopped.
  VoiceId Start(std::filesystem::path file, const VoiceSettings& settings);
  void Change(VoiceId voice, const VoiceSettings& settings);
  void Stop(VoiceId voice);
  void SetPaused(bool paused);

  /// For the output's thread: the next block of sound.
  void Render(std::span<StereoFrame> block);

 private:
  struct Order {
    std::filesystem::path file;
    VoiceSettings settings;
  };

  struct Orders {
    std::map<VoiceId, Order> voices;
    bool paused = false;
  };

  std::mutex mutex;
  Orders orders;
  VoiceId nextId = 0;

  // The output thread's own.
  Orders rendering;
  std::map<VoiceId, Voice> voices;
};

}  // namespace Glimmet
