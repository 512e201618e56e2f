// Random input must break nothing. A seed fixes the whole run, so running its test again replays a failure.

#include "play/reliability/monkey.h"

#include <gtest/gtest.h>

#include "play/reliability/soak.h"

namespace Glimmet {
namespace {

constexpr int kSoakSeeds = 50;
constexpr int kSoakFramesPerSeed = 20'000;
constexpr int kShortSeeds = 5;
constexpr int kShortFramesPerSeed = 2'000;

/// Twelve levels now, and more after a few days: the explorer list and the way back from it are near.
constexpr char kShortTimeline[] = R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[)"
                                  R"({"activationDate":"2025-01-01","levelCount":12},)"
                                  R"({"activationDate":"2026-03-15","levelCount":16},)"
                                  R"({"activationDate":"2028-01-01","levelCount":30}]})";

struct Scenario {
  /// 1 is a fresh install.
  int level;
  std::vector<std::string> settings;
};

/// Each begins just before something that happens only once or seldom.
const Scenario kScenarios[] = {
    {1},
    {2, {"backend.remote_config.PEXO_start_pack_hint_amount=40"}},
    {5, {"device.language=Arabic", "device.dark_mode=true"}},
    {12, {kShortTimeline}},
    {14},
    {60},
    {1, {"app.platform=IOS", "backend.remote_config.PEXO_color_version=1"}},
    {8, {"app.platform=IOS", "backend.remote_config.PEXO_health=1"}},
    {36, {R"(backend.remote_config.PEXO_chest_interval={"chestIntervals":[1],"loopIntervalCount":1})"}},
    {13, {kShortTimeline, "backend.remote_config.PEXO_banner_show=2"}},
};
constexpr int kScenarioCount = std::ssize(kScenarios);
constexpr int kRingVersions = 5;

/// The ads as they come, and each way in which they can let the player down.
constexpr const char* kAdBehaviours[] = {"", "sdk.mediation.fail=load", "sdk.mediation.fail=show",
                                         "sdk.mediation.never_close=true", "sdk.mediation.pay_late=true"};
constexpr int kAdBehaviourCount = std::ssize(kAdBehaviours);

Player PlayerFor(int seed) {
  auto [level, settings] = kScenarios[seed % kScenarioCount];
  settings.push_back(
      fmt::format("backend.remote_config.PEXO_circle_version={}", seed / kScenarioCount % kRingVersions));
  // Each scenario meets every behaviour of the ads over the soak's seeds.
  if (const char* ads = kAdBehaviours[(seed + seed / kScenarioCount) % kAdBehaviourCount]; *ads) {
    settings.emplace_back(ads);
  }
  return level == 1 ? Player(settings) : Player::BeforeLevel(level, settings);
}

class RandomInput : public testing::TestWithParam<int> {};

/// Bursts of random input, each followed by a won level, for at least `least` frames or until a check fails; the
/// frames that they took.
int64_t PlayBursts(Player& player, Monkey& monkey, int64_t least) {
  int64_t frames = 0;
  while (frames < least && !testing::Test::HasFailure()) {
    player.Host().TakeStats();
    EXPECT_NO_THROW({
      monkey.Burst();
      frames += player.Host().TakeStats().Frames();
      Solver(player).WinLevel();
    });
  }
  if (testing::Test::HasFailure()) fmt::print("The last burst:\n{}\n", fmt::join(monkey.Diary(), "\n"));
  return frames;
}

TEST_P(RandomInput, LeavesTheGamePlayable) {
  Player player = PlayerFor(GetParam());
  Monkey monkey(player, GetParam());
  const int64_t frames = PlayBursts(player, monkey, IsSoaking() ? kSoakFramesPerSeed : kShortFramesPerSeed);
  fmt::print("{} frames reached {}\n", frames, fmt::join(monkey.Reached(), " "));
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomInput, testing::Range(0, IsSoaking() ? kSoakSeeds : kShortSeeds));

/// A test build gives every player the testers' tools, so random input meets them too.
TEST(Monkey, LeavesATestBuildPlayable) {
  constexpr int kSeed = 7;
  Player player = Player::BeforeLevel(3, {"app.version=1.2.3"});
  Monkey monkey(player, kSeed);
  PlayBursts(player, monkey, kShortFramesPerSeed);
}

TEST(Monkey, ASeedReplaysExactly) {
  const auto run = [] {
    constexpr int kSeed = 4;
    Player player = PlayerFor(kSeed);
    Monkey monkey(player, kSeed);
    for (int burst = IsSoaking() ? 6 : 1; burst > 0; --burst) monkey.Burst();
    return monkey.Diary();
  };
  const std::vector<std::string> first = run();
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace Glimmet
