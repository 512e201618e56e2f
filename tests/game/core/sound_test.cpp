/*
 * Drives the game's audio manager, the sound test panel and the haptic handler, and reads what was
 * played from the engine's own records. The switches in user data are flipped between calls to
 * show at which moment each one counts. Sounds with a delay and haptics come out only as the app
 * steps, so the tests wait before looking.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_builder.h"
#include "game/core/audio/audio_test.h"
#include "game/core/audio/game_audio.h"
#include "game/core/audio/haptic_handler.h"
#include "game/core/data/user_data.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

class GameAudio : public testing::Test {
 protected:
  // Each recording is a child node named after its clip, and the name must exist, because the
  // result of Find is dereferenced unchecked.
  AudioSource& Recording(std::string_view name) const { return node.Find(name)->Require<AudioSource>(); }

  // The setting has to change first, since ToggleMusic takes no argument and acts on the stored
  // value.
  void FlipMusic(bool isOn) const {
    UserData::Music.Set(isOn);
    audio.ToggleMusic();
  }

  TestApp app;
  Node& node = Node::Create("Audio");
  AudioManager& audio = AddGameAudio(node);
};

// Success is asked for while sound is on, so it still plays half a second later with the switch
// off. The two requests made after the switch went off never play.
TEST_F(GameAudio, TheSoundSwitchCountsWhenASoundIsAskedFor) {
  const int children = node.ChildCount();
  audio.PlaySound(SoundName::Success, 0.5f);
  audio.PlayDifferenceSound(3, 6);
  UserData::Sound.Set(false);
  audio.PlaySound(SoundName::Fail);
  audio.PlayDifferenceSound(4, 6);

  app.Wait(0.4);
  // The delayed success is not due yet. The 1.5 fits 1 + 3 / 6, from the third difference of six.
  EXPECT_THAT(Audio::Played(), ElementsAre(PlayedSound{"find_difference", 1, 1.5f}));
  app.Wait(0.2);
  EXPECT_EQ(Audio::Played().back().clip, "success");
  app.Wait(10);
  EXPECT_EQ(Audio::Played().size(), 2u);
  // Playing adds no lasting nodes; the count is back to what it was.
  EXPECT_EQ(node.ChildCount(), children);
}

TEST_F(GameAudio, GameplayMusicRotatesOnlyWhenItIsHeard) {
  std::vector<std::string> heard;
  // The third request is silent and uses up no turn, so the next one heard is gameplay_3, after
  // which the rotation starts over.
  for (const bool isOn : {true, true, false, true, true}) {
    UserData::Music.Set(isOn);
    audio.PlayMusic(MusicName::GameplayMusic);
    if (Recording(audio.GetActiveMusicName()).IsPlaying()) heard.push_back(audio.GetActiveMusicName());
  }
  EXPECT_THAT(heard, ElementsAre("gameplay_1", "gameplay_2", "gameplay_3", "gameplay_1"));
}

TEST_F(GameAudio, TheMusicSwitchStartsPausesAndResumes) {
  UserData::Music.Set(false);
  audio.PlayMusic(MusicName::MainMenuMusic);
  FlipMusic(true);
  app.Wait(2);
  FlipMusic(false);
  app.Wait(2);
  FlipMusic(true);
  EXPECT_TRUE(Recording("main_menu").IsPlaying());
  // Two seconds were played and two were spent paused; a restart would give about 0 and a mere
  // mute about 4.
  EXPECT_NEAR(Recording("main_menu").Position(), 2, 0.05);
}

TEST_F(GameAudio, AFadeEndsWithItsTrack) {
  audio.PlayMusic(MusicName::MainMenuMusic);
  audio.SetActiveMusicVolume(0, false);
  app.Wait(0.1);
  EXPECT_LT(Recording("main_menu").Volume(), 0.7f);
  // Playing the track again must end the fade to 0, or the volume would be pulled down again
  // during the next second.
  audio.PlayMusic(MusicName::MainMenuMusic);
  app.Wait(1);
  EXPECT_EQ(Recording("main_menu").Volume(), 1);
}

TEST_F(GameAudio, TheTestPanelPlaysTheSoundThatIsTappedInItsList) {
  Node& panel = AddCanvas(Node::Create("Screen"), "Panel", 0).GetNode();
  AudioTest& test = panel.Add<AudioTest>();
  test.soundDropdown = AddDropdown(panel, "Sounds", Place::Center({600, 90}), {}, Color::Black(), Color::White());
  app.Step();
  const Rect box = test.soundDropdown->GetRect().ScreenBounds();
  // The first tap opens the list and the second hits a row six box heights lower, which relies on
  // rows being as tall as the box. The step in between gives the list time to appear.
  for (const float rowsBelow : {0, 6}) {
    EventSystem::SendPointerClick(*EventSystem::ClickTargetAt(box.Center() - Vec2(0, rowsBelow * box.height)));
    app.Step();
  }
  test.PlaySound();
  app.Step();

  // The label keeps a trailing space after the name.
  EXPECT_EQ(panel.GetInChildren<Label>()->Text(), "Hint Shard ");
  EXPECT_FALSE(panel.Find("Sounds/List"));
  EXPECT_THAT(Audio::Played(), ElementsAre(PlayedSound{"hint_shard"}));
}

TEST(HapticHandler, VibratesOnALaterFrameWhileTheSwitchIsOn) {
  TestApp app;
  HapticHandler& haptics = Node::Create("Haptics").Add<HapticHandler>();
  haptics.Vibrate(HapticReason::MissClick);
  // The value 4 has no preset: it accounts for the single exception below and must not stop the
  // valid request before it.
  haptics.Vibrate(static_cast<HapticReason>(4));
  UserData::Haptic.Set(false);
  haptics.Vibrate(HapticReason::Failure);
  EXPECT_TRUE(Haptics::Played().empty());
  app.Step();
  // The switch counts at the time of the call, so the first request plays although haptics are off
  // by now.
  EXPECT_THAT(Haptics::Played(), ElementsAre(HapticPreset::HeavyImpact));
  EXPECT_EQ(app.TakeExceptions().size(), 1u);
}

TEST(HapticHandler, PlaysThePresetOfEachReasonAndTheShowroomWhateverTheSwitch) {
  TestApp app;
  HapticHandler& haptics = Node::Create("Haptics").Add<HapticHandler>();
  // Several reasons share a preset: FindDiff, Selection and SoftImpact all give Selection.
  const std::pair<HapticReason, HapticPreset> presets[] = {
      {HapticReason::FindDiff, HapticPreset::Selection},        {HapticReason::MissClick, HapticPreset::HeavyImpact},
      {HapticReason::Failure, HapticPreset::Failure},           {HapticReason::Success, HapticPreset::Success},
      {HapticReason::Warning, HapticPreset::Warning},           {HapticReason::Selection, HapticPreset::Selection},
      {HapticReason::SoftImpact, HapticPreset::Selection},      {HapticReason::LightImpact, HapticPreset::LightImpact},
      {HapticReason::MediumImpact, HapticPreset::MediumImpact}, {HapticReason::HeavyImpact, HapticPreset::HeavyImpact}};
  std::vector<HapticPreset> expected;
  for (const auto& [reason, preset] : presets) {
    haptics.Vibrate(reason);
    expected.push_back(preset);
  }
  app.Step();
  // All ten requests fall into one frame and must come out complete and in the order of the calls.
  EXPECT_EQ(Haptics::Played(), expected);

  UserData::Haptic.Set(false);
  HapticHandler::Showroom();
  // The showroom plays at once, without a step in between.
  EXPECT_EQ(Haptics::Played().back(), HapticPreset::Selection);
  EXPECT_EQ(Haptics::Played().size(), expected.size() + 1);
}

}  // namespace
}  // namespace Glimmet::Pexo
