// The game from an empty data folder into the explorer list, by touches alone.

#include <gtest/gtest.h>

#include "game/core/data/user_data.h"
#include "play/reliability/soak.h"
#include "play/reliability/solver.h"

namespace Glimmet {
namespace {

constexpr int kRegularLevels = 60;
/// Every level of the list released, so that the long form wins each of them before the explorer list.
constexpr const char* kAllReleased = R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[)"
                                     R"({"activationDate":"2025-01-01T00:00:00","levelCount":60}]})";
constexpr int kStartPack = 3;
constexpr int kLevelsPerHint = 4;

/// The hints that winning a level earns: the welcome gift, then the chests. With a hint spent on every fourth level
/// the balance is low at level 37, which adds one to the chest after it, and middling from then on.
const std::map<int, int> kEarnings = {{2, 2}, {3, 2}, {8, 3}, {15, 4}, {25, 5}, {37, 6}, {47, 5 + 1}, {59, 6}, {69, 5}};

void PlayWithUpsAndDowns(Player& player, int number) {
  if (number % kLevelsPerHint == 0) player.Press("Hint").Wait(1).Find().Wait(1);
  if (number % 3 == 0) player.Find().Miss();
  if (number % 5 == 0) {
    const int lives = player.Find(2).Lives();
    const int found = player.FoundCount();
    Solver(player.Restart()).ReachLevel();
    EXPECT_EQ(player.Lives(), lives);
    EXPECT_EQ(player.FoundCount(), found);
  }
  if (number % 7 == 0) {
    player.Miss(player.Lives()).Press("Restart").Do("until status Gameplay");
    EXPECT_EQ(player.FoundCount(), 0);
  }
}

TEST(PlayThrough, EveryLevelIsWonAndTheHintsAddUp) {
  const int levelCount = IsSoaking() ? kRegularLevels + 10 : 12;
  Player player({kAllReleased});
  Solver solver(player);
  std::set<std::string> regularIds;
  int hints = kStartPack;

  for (int number = 1; number <= levelCount; ++number) {
    SCOPED_TRACE(fmt::format("level {}", number));
    solver.ReachLevel();
    ASSERT_EQ(Pexo::UserData::RegularLevel() + Pexo::UserData::ExplorerLevel(), number - 1);
    ASSERT_EQ(player.State().hints, hints);
    EXPECT_EQ(regularIds.insert(player.State().level->id).second, number <= kRegularLevels);

    PlayWithUpsAndDowns(player, number);
    solver.WinLevel();
    // Leaves before the chest is paid, so that its hints are collected in the main menu.
    if (number == 8) player.Restart();
    if (number % kLevelsPerHint == 0) --hints;
    if (kEarnings.contains(number)) hints += kEarnings.at(number);
  }
  solver.ReachLevel();
  EXPECT_EQ(player.State().hints, hints);
  EXPECT_EQ(Pexo::UserData::IsThereOwe(), 0);
}

}  // namespace
}  // namespace Glimmet
