/*
 * Runs the internet checker and the device time check against a local backend whose routes can be
 * made to answer garbage. The fixture hands the backend's addresses to the app as settings, so
 * requests from the app reach that backend.
 */
#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/system/internet_checker.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

using Backend::Fault;
using Backend::LocalBackend;

class Connectivity : public testing::Test {
 protected:
  Settings::Values Addresses() const {
    Settings::Values settings;
    backend.FillEmptyAddresses(settings);
    return settings;
  }

  bool IsDeviceTimeAutomatic() {
    const Task<bool> answer = Timer::IsDeviceTimeAutomaticAsync();
    // The result is read only once the task is done; running out of steps counts as false.
    return app.StepUntil([&] { return answer.IsDone(); }) && answer.Result();
  }

  // Members are built in this order: the backend takes the server clock, and the app's initializer
  // calls Addresses, which reads the backend.
  SimulatedClock serverClock;
  LocalBackend backend{serverClock, {}};
  TestApp app{{}, Addresses()};
};

TEST_F(Connectivity, OnlyAnEmptyAnswerCountsAsOnlineAndEachChangeIsRaisedOnce) {
  std::vector<bool> changes;
  Actions::OnInternetStatusChanged.Add([&](bool isConnected) { changes.push_back(isConnected); });
  InternetChecker& checker = Node::Create("Checker").Add<InternetChecker>();
  // Only the first answer is garbled, so the checker is still offline at 1.9 seconds and online
  // after a later check.
  backend.Server().SetFault(LocalBackend::kConnectivityRoute, Fault::Garbled().Times(1));
  checker.Init();
  app.Wait(1.9);
  EXPECT_FALSE(checker.isConnected);
  app.Wait(5);
  EXPECT_TRUE(checker.isConnected);

  Network::SetReachable(false);
  app.Wait(5);
  checker.internetOverride = true;
  Network::SetReachable(true);
  app.Wait(5);
  // The garbled answer raised nothing, and neither did the network's return while internetOverride
  // was set.
  EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(Connectivity, TheDeviceClockIsTrustedWithinAMinuteOfTheInternetTime) {
  app.clock.ShiftWallClock(59);
  EXPECT_TRUE(IsDeviceTimeAutomatic());
  backend.Server().SetFault(LocalBackend::kTimeRoute, Fault::Garbled().Times(1));
  EXPECT_FALSE(IsDeviceTimeAutomatic());
  EXPECT_TRUE(app.Logged("PEXO/INTERNET: IsDeviceTimeAutomaticAsync: "));
  // The limit is exclusive: 59 seconds ahead passed, exactly 60 behind does not.
  app.clock.SetUtcTicks(serverClock.UtcTicks() - 60 * Clock::kTicksPerSecond);
  EXPECT_FALSE(IsDeviceTimeAutomatic());
}

}  // namespace
}  // namespace Glimmet::Pexo
