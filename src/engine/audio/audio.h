#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Glimmet {

class AudioOutput;
class Mixer;

struct PlayedSound {
  std::string clip;
  float volume = 1;
  float pitch = 1;

  bool operator==(const PlayedSound&) const = default;
};

/// What all audio sources share. Everything behaves the same with and without a sound device.
class Audio {
 public:
  /// The global pause: every source holds its position, and still counts as playing.
  static bool IsPaused();
  static void SetPaused(bool paused);

  /// The latest sounds that were started, oldest first.
  static const std::vector<PlayedSound>& Played();

  /// For the host; null leaves the application silent.
  static void Connect(std::unique_ptr<AudioOutput> output);

 private:
  friend class AudioSource;

  /// Real seconds, standing still during the global pause.
  static double Now();
  static Mixer& GetMixer();
  static void Record(PlayedSound sound);
};

}  // namespace Glimmet
