/*
 * Plays levels to their end and checks what the end screen and the play button then show. Each
 * test builds its own Player, drives it through a chain of presses and waits, and reads labels,
 * popup or status back. Two of the tests go on to write the saved level number into UserData and
 * ask ButtonRegularPlay directly, which covers further levels without playing them.
 */
#include <gtest/gtest.h>

#include "drive/state.h"
#include "game/core/buttons/button_regular_play.h"
#include "game/core/data/user_data.h"
#include "play/player.h"

namespace Glimmet {
namespace {

using Pexo::ButtonRegularPlay;
using Pexo::UserData;

/// Every fourth level from the fourth is hard, and every third from the sixth very hard.
constexpr char kMarks[] = R"(backend.remote_config.PEXO_level_difficulty={"hard_start_level":4,"hard_interval":4,)"
                          R"("very_hard_start_level":6,"very_hard_interval":3})";

// Counts labels whose whole text is equal to the given one, so "Hard" does not match a longer
// label that contains it.
long Showing(std::string_view text) {
  return std::ranges::count(Drive::VisibleLabels(), text, &Drive::LabelState::text);
}

TEST(LevelEnd, TheCheerFollowsTheLivesLeftWhenItsVersionSaysSo) {
  for (const auto& [version, cheer] : {std::pair{1, "Great job!"}, std::pair{0, "Brilliant!"}}) {
    SCOPED_TRACE(version);
    Player player = Player::AtLevel(4, {fmt::format("backend.remote_config.PEXO_cheer_text_version={}", version)});
    // The miss comes before the win so that a life is gone by the time the cheer is chosen.
    player.Miss().Win().Do("until button RegularPlay");
    EXPECT_TRUE(player.Sees(cheer));
  }
}

TEST(LevelEnd, ALaterSessionOffersRateUsOnlyFromItsOwnLevel) {
  // The first session would offer it from the fifth level on, later ones from the twelfth.
  for (const auto& [number, popup] : {std::pair{5, "None"}, std::pair{12, "RateUs"}}) {
    SCOPED_TRACE(number);
    Player player = Player::BeforeLevel(number);
    constexpr double kLongerThanASession = 3600;
    // The popup is read three seconds after the win, so "None" at level 5 means that it stayed
    // away, not that it was still to come.
    player.Do("put PEXO_TurnOffAds 1").Restart(kLongerThanASession).Play().Win().Wait(3);
    EXPECT_EQ(player.State().popup, popup);
  }
}

TEST(LevelEnd, PassingTheLastRegularLevelLeadsHomeOnceAndThenOnThroughTheStages) {
  // The timeline ends at level 12, which makes that the last regular one; the rate-us level of 99
  // keeps that popup from coming in between.
  Player player = Player::AtLevel(
      12,
      {R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[{"activationDate":"2025-01-01T00:00:00","levelCount":12}]})",
       "backend.remote_config.PEXO_first_session_rate_us_level=99", "sdk.mediation.fail=load"});
  player.Win().Wait(0.5);
  EXPECT_TRUE(player.Sees("Level 12 completed"));
  player.Do("until status MainMenu");
  // The main menu points out the way to the stages, twice.
  for (int pointer = 0; pointer < 2; ++pointer) player.Wait(1).Tap({10, 10});

  player.Wait(1).Play().Win().Do("until button RegularPlay");
  EXPECT_TRUE(player.Sees("Stage 1 completed") && player.Sees("Stage 2"));
  // Two more seconds on the end screen show that a won stage does not lead home as level 12 did.
  EXPECT_EQ(player.Wait(2).State().status, "LevelSuccess");
}

TEST(LevelEnd, TagsTheHardLevelsAheadOnThePlayButtonAndTheOneJustWonOnItsPicture) {
  Player player = Player::BeforeLevel(4, {kMarks});
  // On the play button of the main menu.
  player.Do("until button RegularPlay");
  EXPECT_EQ(Showing("Hard"), 1);
  player.Play().Win().Do("until button RegularPlay");
  EXPECT_TRUE(player.Sees("Level 4 completed") && player.Sees("Level 5"));
  // On the picture, once it has landed in its frame; the fifth level is an ordinary one.
  player.Wait(1);
  EXPECT_EQ(Showing("Hard"), 1);

  struct Case {
    int levelNumber;
    bool hard;
    bool veryHard;
  };
  for (const Case& level : {Case{4, true, false}, Case{5, false, false}, Case{6, false, true}, Case{8, true, false},
                            Case{12, true, true}, Case{3, false, false}}) {
    SCOPED_TRACE(level.levelNumber);
    // The level asked about is the stored one plus the argument: for 12, 11 is stored and 1 is
    // passed. Level 12 is hard as (12 - 4) % 4 is 0 and very hard as (12 - 6) % 3 is 0, so one
    // answer does not exclude the other.
    UserData::RegularLevel.Set(level.levelNumber - 1);
    EXPECT_EQ(ButtonRegularPlay::IsHardLevel(1), level.hard);
    EXPECT_EQ(ButtonRegularPlay::IsVeryHardLevel(1), level.veryHard);
  }
}

TEST(LevelEnd, CountsStagesInTheExplorerListAndMarksEveryMultipleOfAnInterval) {
  constexpr int kPastTheList = 61;
  Player player = Player::BeforeLevel(kPastTheList, {kMarks});
  player.Do("put PEXO_RateUsShown 1").Do("put PEXO_TurnOffAds 1").Restart().Play().Win().Do("until button RegularPlay");
  const int won = UserData::ExplorerLevel();
  EXPECT_TRUE(player.Sees(fmt::format("Stage {} completed", won)) && player.Sees(fmt::format("Stage {}", won + 1)));

  // The start levels in kMarks play no part for stages: stage 3 is very hard because 3 % 3 is 0,
  // although very_hard_start_level is 6.
  for (const auto& [stage, hard, veryHard] : {std::tuple{4, true, false}, std::tuple{3, false, true},
                                              std::tuple{12, true, true}, std::tuple{5, false, false}}) {
    SCOPED_TRACE(stage);
    UserData::ExplorerLevel.Set(stage - 1);
    EXPECT_EQ(ButtonRegularPlay::IsHardLevel(1), hard);
    EXPECT_EQ(ButtonRegularPlay::IsVeryHardLevel(1), veryHard);
  }
}

}  // namespace
}  // namespace Glimmet
