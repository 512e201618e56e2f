/*
 * Works out a source's position by arithmetic, without asking the mixer: a marked position plus
 * the time since the mark, times the pitch. Changes to the settings go through Change, which
 * renews the mark and hands the new settings to the mixer's voice if there is one. The voice id
 * exists from Play until Stop, and a clip that runs out keeps it until the next change or stop.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"

namespace Glimmet {
namespace {

/// Also turns a NaN into 0.
float Bounded(float value, float most) {
  return std::fmin(std::fmax(value, 0.0f), most);
}

}  // namespace

template <class T>
void AudioSource::Change(T VoiceSettings::* setting, T value) {
  // An ended voice is given up first; otherwise switching the loop on would bring it back to life.
  if (voice && HasEnded()) Stop();
  // The mark must be taken under the old settings. Two seconds into a clip at pitch 1, a change to
  // pitch 2 marks position 2; setting the pitch first would give 4.
  markedProgress = Position();
  markedTime = Audio::Now();
  settings.*setting = value;
  if (voice) Audio::GetMixer().Change(*voice, settings);
}

AudioSource::AudioSource(const AudioSource& original)
    : Component(original), clip(original.clip), settings(original.settings) {}

void AudioSource::SetClip(AudioClip value) {
  Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  Change(&VoiceSettings::volume, Bounded(value, 1));
}

void AudioSource::SetPitch(float value) {
  Change(&VoiceSettings::pitch, Bounded(value, kMaxPitch));
}

void AudioSource::SetLoop(bool value) {
  Change(&VoiceSettings::loop, value);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  // Clears an earlier pause. As Stop has removed the voice, it also marks position 0 at the
  // present time, from which the new voice counts.
  UnPause();
  voice = Audio::GetMixer().Start(clip.File(), settings);
  Audio::Record({clip.Name(), settings.volume, settings.pitch});
}

void AudioSource::Stop() {
  if (voice) Audio::GetMixer().Stop(*voice);
  voice.reset();
}

void AudioSource::Pause() {
  Change(&VoiceSettings::paused, true);
}

void AudioSource::UnPause() {
  Change(&VoiceSettings::paused, false);
}

bool AudioSource::IsPlaying() const {
  return !settings.paused && !HasEnded();
}

float AudioSource::Position() const {
  // Progress keeps growing while a clip loops: 7 seconds into a clip of 3 is position 1.
  return HasEnded() ? 0 : static_cast<float>(std::fmod(Progress(), clip.Length()));
}

double AudioSource::Progress() const {
  return markedProgress + (settings.paused ? 0 : (Audio::Now() - markedTime) * settings.pitch);
}

bool AudioSource::HasEnded() const {
  return !voice || (!settings.loop && Progress() >= clip.Length());
}

}  // namespace Glimmet
