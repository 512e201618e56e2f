/*
 * Plays the game against the local backend's remote config route and reads the result from the
 * lives a level gives: a fetched value counts, and without one there are three.
 */
#include <gmock/gmock.h>

#include "drive/state.h"
#include "play/player.h"

namespace Glimmet {
namespace {

using Backend::Fault;

constexpr std::string_view kRoute = Backend::LocalBackend::kRemoteConfigRoute;

TEST(RemoteValues, AFetchedOneIsUsedAndOutlastsTheService) {
  Player player({"backend.remote_config.PEXO_health=5"});
  EXPECT_EQ(player.Do("until status Gameplay").Lives(), 5);

  // With the route answering 503, the second run is expected to take its 5 from what the first one
  // kept.
  player.Restart().Host().GetBackend().Server().SetFault(kRoute, Fault::Status(503));
  EXPECT_EQ(player.Do("until status Gameplay").Lives(), 5);
}

TEST(RemoteValues, TheRefillOffersAsManyLivesAsALevelHas) {
  Player player = Player::AtLevel(4, {"backend.remote_config.PEXO_health=5"});
  // Five misses use up all five lives. The button's name stays Get3Lives; its text carries the
  // number.
  player.Miss(5).Do("until popup Fail").Do("until button Get3Lives");
  const std::vector<Drive::LabelState> labels = Drive::VisibleLabels();
  EXPECT_TRUE(std::ranges::any_of(
      labels, [](const Drive::LabelState& label) { return label.text.find("Get 5 lives") != std::string::npos; }));
}

TEST(RemoteValues, AreSoundWhateverTheServiceAnswers) {
  // Without a fault, the service answers "{}".
  for (const Fault fault : {Fault(), Fault::Status(500), Fault::Garbled(), Fault::HalfBody(), Fault::Silent()}) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    Player player;
    player.Host().GetBackend().Server().SetFault(kRoute, fault);
    EXPECT_EQ(player.Do("until status Gameplay").Lives(), 3);
  }
}

}  // namespace
}  // namespace Glimmet
