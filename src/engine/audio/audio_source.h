#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// Plays one clip at a time; any number of sources sound together. It stops when it is disabled or destroyed.
/// Its position follows the Clock's real time, whatever the time scale and with or without a sound device.
class AudioSource : public Component {
 public:
  static constexpr float kMaxPitch = 3;

  AudioSource() = default;
  /// The copy is not playing.
  AudioSource(const AudioSource& original);

  const AudioClip& Clip() const { return clip; }
  /// Stops what was playing.
  void SetClip(AudioClip value);
  /// From 0 to 1.
  float Volume() const { return settings.volume; }
  void SetVolume(float value);
  /// The speed of playing, from 0 to kMaxPitch; 1 leaves the sound unchanged.
  float Pitch() const { return settings.pitch; }
  void SetPitch(float value);
  void SetLoop(bool value);

  /// Starts from the beginning. Does nothing without a clip, or on a source that is not active and enabled.
  void Play();
  void Stop();
  void Pause();
  /// Goes on after `Pause`; it does not start a source that was not playing.
  void UnPause();

  /// False while this source is paused, and once its clip has ended.
  bool IsPlaying() const;
  /// Seconds into the clip; 0 when stopped or ended.
  float Position() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  double Progress() const;
  bool HasEnded() const;
  template <class T>
  void Change(T VoiceSettings::* setting, T value);

  AudioClip clip;
  VoiceSettings settings;
  std::optional<Mixer::VoiceId> voice;
  /// Where in the clip it was when its settings last changed, and when that was.
  double markedProgress = 0;
  double markedTime = 0;
};

}  // namespace Glimmet
