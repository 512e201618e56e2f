/*
 * Checks the penalty status that is worked out from the watched and missed interstitials stored
 * for recent sessions. The cases seed Store and UserData in a beforeLaunch hook, start a DataApp,
 * then switch Network off and wait before they read the status again. Network reachability is
 * static state shared by the whole process, so a test that goes offline has to set it back to true
 * before it ends.
 */
#include "framework/monetization/penalty/penalty_manager.h"

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/store/store.h"
#include "framework/core/user/user_data.h"
#include "framework/data/data_app.h"
#include "framework/data/revenue/revenue_tracker.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

/// A player past the minimum progress with ten sessions recorded, the last with `watched` and `missed` chances.
DataApp& Player(DataApp& app, int watched, int missed, int progress = 60) {
  // Captures by copy, because the hook is kept in the app and outlives the parameters of this
  // call.
  app.beforeLaunch = [=] {
    Core::UserData::SetProgress(progress);
    Store::SetString("OSK.WatchedInterstitialData", "0,0,0,0,0,0,0,0,0," + std::to_string(watched));
    Store::SetString("OSK.MissedInterstitialData", "0,0,0,0,0,0,0,0,0," + std::to_string(missed));
  };
  return app;
}

void GoOffline(DataApp& app) {
  Network::SetReachable(false);
  // The status is read only after this wait; the way back online waits the same six seconds.
  app->Wait(6);
}

TEST(PenaltyManager, GradesTheWatchedShareOnlyWhileOffline) {
  // Watched and missed add up to 100, so the first number is also the percentage: 75 of 100 still
  // gives None, while 74 of 100 already gives Green.
  const std::pair<int, Penalty> cases[] = {
      {75, Penalty::None}, {74, Penalty::Green}, {49, Penalty::Yellow}, {24, Penalty::Red}, {9, Penalty::Black}};
  for (const auto& [watched, status] : cases) {
    DataApp app;
    Player(app, watched, 100 - watched).Start();
    // The new session's entry counts nothing; the last ten are what was set.
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    GoOffline(app);
    EXPECT_EQ(PenaltyManager::Status(), status) << watched;
    Network::SetReachable(true);
    app->Wait(6);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
  }
}

TEST(PenaltyManager, SparesNewPlayersBuyersAndThoseWithTooFewSessions) {
  {
    DataApp app;
    // Nothing watched out of ten chances would be graded, but a progress of 49 keeps the player
    // exempt.
    Player(app, 0, 10, 49).Start();
    GoOffline(app);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
  }
  {
    DataApp app;
    Player(app, 0, 10);
    app.Start();
    // The purchase exempts the player, and the chance missed afterwards doesn't bring the penalty
    // back.
    PenaltyManager::RegisterInAppPurchase();
    GoOffline(app);
    PenaltyManager::RegisterInterstitialMissed();
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
    // A forced status wins even over the exemption of a buyer.
    PenaltyManager::ForcePenaltyStatus(Penalty::Red);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::Red);
  }
  {
    DataApp app;
    app.beforeLaunch = [] {
      Core::UserData::SetProgress(60);
      // Two sessions with no watched entries at all are too few to grade, however bad the share
      // is.
      Store::SetString("OSK.MissedInterstitialData", "5,5");
    };
    app.Start();
    GoOffline(app);
    EXPECT_EQ(PenaltyManager::Status(), Penalty::None);
  }
  Network::SetReachable(true);
}

TEST(PenaltyManager, CountsChancesPerSessionAndKeepsThemAcrossRuns) {
  DataApp app;
  app.Serve("OSK_penalty", R"({"session_limit":3,"thresholds":[50,60,70,80,90]})");
  app.beforeLaunch = [] {
    Core::UserData::SetProgress(60);
    // The unreadable x is dropped, which leaves 1,1. The new session's entry then takes one
    // watched and two missed, giving 1,1,1 and 1,1,2.
    Store::SetString("OSK.WatchedInterstitialData", "1,x,1");
    Store::SetString("OSK.MissedInterstitialData", "1,1");
  };
  // An hour away makes the second start a new session, which opens an entry.
  app.Start().Start(3600);
  PenaltyManager::RegisterInterstitialWatched();
  PenaltyManager::RegisterInterstitialMissed();
  PenaltyManager::RegisterInterstitialMissed();
  app.Leave(1);
  EXPECT_EQ(Store::GetString("OSK.WatchedInterstitialData"), "1,1,1");
  EXPECT_EQ(Store::GetString("OSK.MissedInterstitialData"), "1,1,2");
  // Watched 3 of 7, and only four of the five thresholds count.
  EXPECT_FLOAT_EQ(PenaltyManager::GetWatchedInterstitialRatio(), 3.0F / 7);
  GoOffline(app);
  // 3 of 7 is about 43 percent, under the lowest threshold of 50, hence the hardest status.
  EXPECT_EQ(PenaltyManager::Status(), Penalty::Black);
  Network::SetReachable(true);
}

TEST(PenaltyManager, CountsNothingWithoutASessionLimit) {
  // A limit of zero, a record that leaves the limit out and a negative limit all have to switch
  // the counting off.
  for (const char* record : {R"({"session_limit":0})", R"({"minimum_progress":1})", R"({"session_limit":-3})"}) {
    DataApp app;
    app.Serve("OSK_penalty", record);
    app.Start().Start();
    PenaltyManager::RegisterInterstitialMissed();
    app.Leave(1);
    EXPECT_FALSE(Store::GetString("OSK.MissedInterstitialData").starts_with("1")) << record;
    // With nothing counted the ratio is 1, as if every chance had been watched, and not a division
    // of zero by zero.
    EXPECT_EQ(PenaltyManager::GetWatchedInterstitialRatio(), 1) << record;
  }
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
