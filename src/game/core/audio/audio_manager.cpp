/*
 * Plays one-shot sounds and one active piece of music, as far as the player's switches in UserData
 * allow. A sound gets a child node of its own, which is removed some time later, so sounds can
 * overlap. Music uses the sources already set up in `musics`: `activeMusic` and
 * `gameplayMusicOrder` together pick the current one. CurrentRecording must not be called while
 * `activeMusic` is None.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "game/core/data/user_data.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// How long a sound's node outlives its clip.
constexpr float kEmitterGraceSeconds = 1;

}  // namespace

void AudioManager::PlaySound(SoundName soundName, float delay) {
  // The switch is read at the request and not after the wait, so a sound that is already waiting
  // still plays if the player turns sound off.
  if (UserData::Sound()) StartRoutine(PlaySoundAfter(soundName, delay));
}

void AudioManager::PlayDifferenceSound(int hoCount, int totalHoCount) {
  if (!UserData::Sound()) return;
  // With pitches from 1 to 2, the third find of ten gives 0.3 and so pitch 1.3. A total of zero
  // gives the lowest pitch.
  const float share = totalHoCount > 0 ? static_cast<float>(hoCount) / static_cast<float>(totalHoCount) : 0;
  Emit(fmt::format("FindDifferenceSound{}", hoCount),
       {.audioClip = findHOAudioClip, .pitch = Lerp(minPitchDiff, maxPitchDiff, share), .volume = volumeDiff});
}

void AudioManager::PlayMusic(MusicName musicName) {
  StopActiveMusic();
  // Noted before the switch is checked, so that ToggleMusic knows what to start if music is turned
  // on later.
  activeMusic = musicName;
  if (!UserData::Music() || musicName == MusicName::None) return;

  if (musicName == MusicName::GameplayMusic) {
    const int recordings = static_cast<int>(musics.at(musicName).musics.size());
    // Three recordings are played in the order 0, 1, 2, 0. The max keeps an empty list from
    // causing a modulo by zero.
    gameplayMusicOrder = gameplayMusicCounter++ % std::max(recordings, 1);
  }
  const MusicInfo& recording = CurrentRecording();
  recording.music->SetVolume(recording.initVolume);
  recording.music->Play();
}

void AudioManager::StopActiveMusic() {
  if (activeMusic == MusicName::None) return;
  // A fade that went on would turn the next start of this recording down.
  musicTween.Kill();
  // The source is looked up through `activeMusic`, so the name may be cleared only after this.
  CurrentRecording().music->Stop();
  activeMusic = MusicName::None;
}

void AudioManager::SetActiveMusicVolume(float newVolume, bool isInstant) {
  if (activeMusic == MusicName::None) return;
  const Ref<AudioSource> source = CurrentRecording().music;
  const float target = CurrentRecording().initVolume * newVolume;
  musicTween.Kill();
  if (isInstant) return source->SetVolume(target);
  musicTween = Tween::Value(source, source->Volume(), target, kFadeSeconds,
                            [source](float volume) { source->SetVolume(volume); });
}

void AudioManager::ToggleMusic() {
  if (activeMusic == MusicName::None) return;
  AudioSource& source = *CurrentRecording().music;
  if (!UserData::Music()) return source.Pause();
  source.UnPause();
  // Music that was switched off when PlayMusic ran has never played, so UnPause has nothing to
  // resume and the piece is started here.
  if (!source.IsPlaying()) PlayMusic(activeMusic);
}

void AudioManager::Mute() {
  Audio::SetPaused(true);
}

void AudioManager::UnMute() {
  Audio::SetPaused(false);
}

std::string AudioManager::GetActiveMusicName() const {
  return activeMusic == MusicName::None ? "None" : CurrentRecording().music->Clip().Name();
}

float AudioManager::GetActiveMusicProgress() const {
  if (activeMusic == MusicName::None) return 0;
  const AudioSource& source = *CurrentRecording().music;
  return InverseLerp(0, source.Clip().Length(), source.Position());
}

void AudioManager::Emit(std::string name, const SoundInfo& sound) {
  Node& emitter = GetNode().AddChild(std::move(name));
  AudioSource& source = emitter.Add<AudioSource>();
  source.SetClip(sound.audioClip);
  source.SetPitch(sound.pitch);
  source.SetVolume(sound.volume);
  source.Play();
  emitter.Destroy(sound.audioClip.Length() + kEmitterGraceSeconds);
}

Routine AudioManager::PlaySoundAfter(SoundName soundName, float delay) {
  co_await WaitSeconds(delay);
  Emit(EnumName(soundName), sounds.at(soundName));
}

int AudioManager::GetMusicOrder() const {
  return activeMusic == MusicName::GameplayMusic ? gameplayMusicOrder : 0;
}

const MusicInfo& AudioManager::CurrentRecording() const {
  return musics.at(activeMusic).musics.at(GetMusicOrder());
}

}  // namespace Glimmet::Pexo
