/*
 * Passes the panel's button presses and control values on to the AudioManager, whose Instance must
 * exist by then; Start fills the dropdown that PlaySound reads.
 */
#include "game/core/audio/audio_test.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/system/utility.h"

namespace Glimmet::Pexo {
namespace {

constexpr int kDifferenceCount = 10;

}  // namespace

void AudioTest::PlaySound() const {
  // The dropdown gives a position in the list and not the enum's number, which has gaps: HintShard
  // is 10 but comes right after ButtonClick, 4.
  AudioManager::Instance->PlaySound(EnumValues<SoundName>().at(soundDropdown->Value()));
}

void AudioTest::PlayMainMenuMusic() {
  AudioManager::Instance->PlayMusic(MusicName::MainMenuMusic);
}

void AudioTest::PlayGameplayMusic() {
  AudioManager::Instance->PlayMusic(MusicName::GameplayMusic);
}

void AudioTest::StopMusic() {
  AudioManager::Instance->StopActiveMusic();
}

void AudioTest::PlayDifferenceSound() const {
  // The cast rounds down, so 0.37 on the slider means 3 finds.
  const int found = static_cast<int>(differenceSlider->Value() * kDifferenceCount);
  AudioManager::Instance->PlayDifferenceSound(found, kDifferenceCount);
}

void AudioTest::FadeMusic() const {
  AudioManager::Instance->SetActiveMusicVolume(volumeSlider->Value(), /*isInstant=*/false);
}

void AudioTest::Start() {
  Utility::PopulateDropDownWithEnum<SoundName>(*soundDropdown);
}

}  // namespace Glimmet::Pexo
