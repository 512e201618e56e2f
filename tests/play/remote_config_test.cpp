/*
 * Reads one remote value through the local backend: a fetched 5 replaces the built-in 3 and is
 * kept over a restart, while faulty answers leave the 3 in place.
 */
#include <gmock/gmock.h>

#include "framework/data/remote_config/rc.h"
#include "play/player.h"

namespace Glimmet {
namespace {

using Backend::Fault;
using Vorn::Ostrel::GameData::RC;

constexpr std::string_view kRoute = Backend::LocalBackend::kRemoteConfigRoute;

TEST(RemoteValues, AFetchedOneIsUsedAndOutlastsTheService) {
  Player player({"backend.remote_config.PEXO_health=5"});
  player.Wait(1);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 5);

  // The fault is set before the wait, so the 5 must come from what the first run stored.
  player.Restart().Host().GetBackend().Server().SetFault(kRoute, Fault::Status(503));
  player.Wait(1);
  EXPECT_EQ(RC::PEXO_health.GetIntValue(), 5);
}

TEST(RemoteValues, AreSoundWhateverTheServiceAnswers) {
  // Without a fault, the service answers "{}".
  for (const Fault fault : {Fault(), Fault::Status(500), Fault::Garbled(), Fault::HalfBody(), Fault::Silent()}) {
    SCOPED_TRACE(static_cast<int>(fault.kind));
    Player player;
    player.Host().GetBackend().Server().SetFault(kRoute, fault);
    player.Wait(1);
    EXPECT_EQ(RC::PEXO_health.GetIntValue(), 3);
  }
}

}  // namespace
}  // namespace Glimmet
