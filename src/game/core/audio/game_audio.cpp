/*
 * Builds the AudioManager and fills its tables from the constant lists below. Sounds are stored as
 * clips, since the manager makes a source for each one it plays, while each music recording gets a
 * lasting child node with a looping source. The manager looks names up with `at`, which throws, so
 * a sound or piece of music without a row here fails when it is played.
 */
#include "game/core/audio/game_audio.h"

#include "engine/scene/node.h"

namespace Glimmet::Pexo {
namespace {

/// The clips are baked at their final loudness, so all play at volume 1.
constexpr std::pair<SoundName, std::string_view> kSounds[] = {
    {SoundName::MissClick, "miss_click"},
    {SoundName::Fail, "fail"},
    {SoundName::Success, "success"},
    {SoundName::Hint, "hint"},
    {SoundName::ButtonClick, "button_click"},
    {SoundName::HintShard, "hint_shard"},
    {SoundName::ChestOpen, "chest_open"},
    {SoundName::RegularLevelEnd, "regular_level_end"},
    {SoundName::Countdown, "countdown"},
    {SoundName::ChestCollect, "chest_collect"},
    {SoundName::CountdownEnd, "countdown_end"},
    {SoundName::TickTock, "tick_tock"},
    {SoundName::DoubleRewards, "double_rewards"},
    {SoundName::CalendarSelect, "calendar_select"},
};

// Rows with the same name become the recordings of one piece, and their order here is the order in
// which the manager goes through them.
constexpr std::pair<MusicName, std::string_view> kRecordings[] = {
    {MusicName::MainMenuMusic, "main_menu"},
    {MusicName::GameplayMusic, "gameplay_1"},
    {MusicName::GameplayMusic, "gameplay_2"},
    {MusicName::GameplayMusic, "gameplay_3"},
};

/// The find sound climbs an octave over a level.
constexpr float kLowestFindPitch = 1;
// In a level of ten differences each find raises the pitch by 0.1.
constexpr float kHighestFindPitch = 2;

}  // namespace

AudioManager& AddGameAudio(Node& node) {
  AudioManager& audio = node.Add<AudioManager>();
  for (const auto& [name, clip] : kSounds) audio.sounds[name] = {.audioClip = AudioClip::Load(clip)};

  for (const auto& [name, clip] : kRecordings) {
    AudioSource& source = node.AddChild(std::string(clip)).Add<AudioSource>();
    source.SetClip(AudioClip::Load(clip));
    // A recording repeats until it is stopped; the manager moves on to another one only when
    // PlayMusic is called.
    source.SetLoop(true);
    audio.musics[name].musics.push_back({.music = source});
  }

  audio.findHOAudioClip = AudioClip::Load("find_difference");
  audio.minPitchDiff = kLowestFindPitch;
  audio.maxPitchDiff = kHighestFindPitch;
  return audio;
}

}  // namespace Glimmet::Pexo
