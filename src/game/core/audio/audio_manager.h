#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_names.h"

namespace Glimmet::Pexo {

struct SoundInfo {
  AudioClip audioClip;
  float pitch = 1;
  float volume = 1;
};

/// One recording of a piece of music, and its normal volume.
struct MusicInfo {
  Ref<AudioSource> music;
  float initVolume = 1;
};

struct MusicInfos {
  std::vector<MusicInfo> musics;
};

/// The only way that the game makes sound. It obeys the player's sound and music switches.
///
/// Sounds never cut each other off. One piece of music is active at a time, also while the switch keeps it silent; the
/// gameplay music moves on to its next recording each time that it starts.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  /// After `delay` seconds of game time, and never in this frame.
  void PlaySound(SoundName soundName, float delay = 0);
  /// At once, and the higher the more of the level's differences are found.
  void PlayDifferenceSound(int hoCount, int totalHoCount);

  /// From its beginning, at its normal volume.
  void PlayMusic(MusicName musicName);
  void StopActiveMusic();
  /// `newVolume` is a share of the normal volume; unless it is instant, the change is a short fade.
  void SetActiveMusicVolume(float newVolume, bool isInstant);
  /// Applies the music switch after the player has flipped it.
  void ToggleMusic();
  /// These two pause and resume all audio.
  static void Mute();
  static void UnMute();

  /// The current recording's name, or "None".
  std::string GetActiveMusicName() const;
  /// From 0 to 1.
  float GetActiveMusicProgress() const;

  std::map<SoundName, SoundInfo> sounds;
  std::map<MusicName, MusicInfos> musics;
  AudioClip findHOAudioClip;
  float volumeDiff = 1;
  /// The find sound's pitch with no difference found, and with all of them.
  float minPitchDiff = 1;
  float maxPitchDiff = 1;

 private:
  void OnCreate() override { Instance = this; }

  void Emit(std::string name, const SoundInfo& sound);
  Routine PlaySoundAfter(SoundName soundName, float delay);
  int GetMusicOrder() const;
  const MusicInfo& CurrentRecording() const;

  MusicName activeMusic = MusicName::None;
  Tween musicTween;
  int gameplayMusicCounter = 0;
  int gameplayMusicOrder = 0;
};

}  // namespace Glimmet::Pexo
