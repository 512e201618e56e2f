/*
 * Checks how pauses, connection changes, play sessions and screen turns are recorded and
 * announced. The tests move the app's clock, pause the app for a PauseReason or send it to the
 * background, then read what listeners heard, the counters and the stored keys. The parts build on
 * each other: session time leaves pauses out, and the connection counters go by the state that
 * ConnectionListener last noticed. Plain listeners go with their scene and persistent ones stay,
 * so a scene change tells them apart.
 */
#include <gmock/gmock.h>

#include "engine/base/types/type_registry.h"
#include "engine/net/network.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/base_assembly_locator.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/connection_tracker.h"
#include "framework/core/tracking/orientation_manager.h"
#include "framework/core/tracking/session_tracker.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using Glimmet::Store;
using testing::ElementsAre;

constexpr double kHour = 3600;

TEST(PauseTracker, StateChangesOnlyAtTheEdges) {
  TestApp app(CoreApp());
  std::vector<std::string> heard;
  AppPauseTracker::AddPersistentPauseStateChangedListener(
      [&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
  AppPauseTracker::AddPauseReasonChangedListener(
      [&](PauseReason reason, bool set) { heard.push_back((set ? "+" : "-") + PauseReasonText(reason)); });
  AppPauseTracker::NotifyPause(PauseReason::Purchase);
  // Reasons that join or repeat during a pause are silent, as are None, a resume for a reason that
  // is not set and a trip to the background. The resume for both then names both, though only
  // Purchase was announced.
  AppPauseTracker::NotifyPause(PauseReason::Interstitial | PauseReason::Purchase);
  AppPauseTracker::NotifyPause(PauseReason::None);
  AppPauseTracker::NotifyResume(PauseReason::Share);
  app.StayAway(5);
  AppPauseTracker::NotifyResume(PauseReason::Interstitial | PauseReason::Purchase);
  Scenes::Load(1);
  app.StayAway(5);
  EXPECT_THAT(heard, ElementsAre("+Purchase", "paused", "-Interstitial, Purchase", "resumed", "paused", "resumed"));
}

TEST(PauseTracker, TheReturnFromTheBackgroundIsAnnouncedAFrameLater) {
  TestApp app(CoreApp());
  Skip(app, 10);
  const double adStart = Time::RealSinceStartup();
  AppPauseTracker::NotifyPause(PauseReason::Interstitial);
  Skip(app, 5);
  const double adEnd = Time::RealSinceStartup();
  AppPauseTracker::NotifyResume(PauseReason::Interstitial);
  Skip(app, 5);
  const double away = Time::RealSinceStartup();
  app.GetRuntime().SetPaused(true);
  app.clock.Advance(100);
  app.GetRuntime().SetPaused(false);
  // The app is back in front, but the user's pause stands until the next frame ends it; code that
  // runs in between must expect that.
  EXPECT_TRUE(AppPauseTracker::IsPausedByUser());
  app.Step();
  EXPECT_FALSE(AppPauseTracker::IsPaused());
  // The long frame that brings it back is not time played.
  EXPECT_LT(SessionTracker::SessionLength(), 25);

  const double back = Time::RealSinceStartup();
  const auto since = [&](double stamp) { return static_cast<float>(back - stamp); };
  constexpr float kNear = 0.001f;
  EXPECT_NEAR(AppPauseTracker::TimeSinceLastInternalPause(), since(adStart), kNear);
  EXPECT_NEAR(AppPauseTracker::TimeSinceLastInternalResume(), since(adEnd), kNear);
  EXPECT_NEAR(AppPauseTracker::TimeSinceLastUserPause(), since(away), kNear);
  EXPECT_NEAR(AppPauseTracker::TimeSinceLastPause(), since(away), kNear);
  EXPECT_NEAR(AppPauseTracker::TimeSinceLastUserResume(), 0, kNear);
  EXPECT_NEAR(AppPauseTracker::TimeSinceLastResume(), 0, kNear);
}

TEST(ConnectionListener, TellsAChangeAtTheNextPollAndForgetsItsPlainListenersWithTheScene) {
  TestApp app(CoreApp());
  std::string heard;
  ConnectionListener::AddListener([&](bool reachable) { heard += reachable ? "plain+" : "plain-"; });
  ConnectionListener::AddPersistentListener([&](bool reachable) { heard += reachable ? "kept+" : "kept-"; });
  Network::SetReachable(false);
  // The network is looked at about every 5 s: 4.9 s falls short of that poll and 5.1 s is past it.
  app.Wait(4.9);
  EXPECT_TRUE(ConnectionListener::Reachable());
  app.Wait(0.2);
  EXPECT_FALSE(ConnectionListener::Reachable());
  Scenes::Load(1);
  Network::SetReachable(true);
  app.Wait(5);
  EXPECT_EQ(heard, "plain-kept-kept+");
}

TEST(ConnectionTracker, CountsForegroundTimeOnce) {
  TestApp app(CoreApp());
  EXPECT_EQ(ConnectionTracker::GetOfflineRatio(), 0);
  Network::SetReachable(false);
  // A span counts under the state known while it ran. The loss is noticed only at the end of these
  // 10 s, so they stay online; in the same way the 30 s of the video count as offline, and the 20
  // s after it as online. That makes 30 each and a ratio of 0.5.
  Skip(app, 10);
  Network::SetReachable(true);
  AppPauseTracker::NotifyPause(PauseReason::RewardedVideo);
  Skip(app, 30);
  AppPauseTracker::NotifyResume(PauseReason::RewardedVideo);
  EXPECT_NEAR(Store::GetFloat("OSK.TotalOfflineTime"), 30, 0.1);

  // A purchase that outlasts the background must not bring that time back.
  Skip(app, 20);
  app.GetRuntime().SetPaused(true);
  app.clock.Advance(300);
  EXPECT_NEAR(ConnectionTracker::GetOnlineTime(), 30, 0.1);
  // Set while the app is away and cleared a frame after its return. Neither the 300 s away nor the
  // hour before the restart may reach the totals.
  AppPauseTracker::NotifyPause(PauseReason::Purchase);
  app.GetRuntime().SetPaused(false);
  app.Step();
  AppPauseTracker::NotifyResume(PauseReason::Purchase);
  app.Restart(kHour);
  EXPECT_NEAR(ConnectionTracker::GetOnlineTime(), 30, 0.1);
  EXPECT_NEAR(ConnectionTracker::GetOfflineRatio(), 0.5, 0.01);
}

TEST(ConnectionTracker, CreditsNothingForAChangeNoticedOnTheWayBack) {
  TestApp app(CoreApp());
  Skip(app, 10);
  app.GetRuntime().SetPaused(true);
  Network::SetReachable(false);
  app.clock.Advance(300);
  app.GetRuntime().SetPaused(false);
  app.Step();
  EXPECT_FALSE(ConnectionListener::Reachable());
  app.Step();
  Skip(app, 20);
  // The 300 s away count for neither side, since the connection was lost at some unknown moment
  // within them.
  EXPECT_NEAR(ConnectionTracker::GetOnlineTime(), 10, 0.1);
  EXPECT_NEAR(ConnectionTracker::GetOfflineTime(), 20, 0.1);
}

TEST(SessionTracker, ASessionContinuesAcrossARestartAndEndsInALongAd) {
  TestApp app(CoreApp());
  EXPECT_TRUE(SessionTracker::IsFirstOpen());
  Skip(app, 600);
  // Away from the game, the record of where it was last seen keeps the scene.
  app.GetRuntime().SetPaused(true);
  EXPECT_EQ(Store::GetString("OSK.Session.LastScene"), "First");
  // Half an hour away still belongs to the session, which keeps its 600 s; the ad of 2400 s
  // further down ends it.
  app.Restart(1800);
  EXPECT_TRUE(SessionTracker::IsFirstSessionEver());
  EXPECT_FALSE(SessionTracker::IsNewSession());
  EXPECT_NEAR(SessionTracker::SessionLength(), 600, 0.1);
  EXPECT_NEAR(SessionTracker::LastBackgroundLength(), 1800, 1);

  int newSessions = 0;
  SessionTracker::AddSessionStartListener([&] { ++newSessions; });
  AppPauseTracker::NotifyPause(PauseReason::Interstitial);
  // During an ad the record names the pause reason in place of the scene, and the resume puts the
  // scene back.
  EXPECT_EQ(Store::GetString("OSK.Session.LastScene"), "Interstitial");
  Skip(app, 2400);
  AppPauseTracker::NotifyResume(PauseReason::Interstitial);
  EXPECT_EQ(newSessions, 1);
  EXPECT_EQ(Store::GetString("OSK.Session.LastScene"), "First");
  EXPECT_FALSE(SessionTracker::IsFirstSessionToday());
  EXPECT_NEAR(SessionTracker::DailyTimeSpent(), 600, 0.1);
  EXPECT_THAT(SessionTracker::GetServiceLog(),
              testing::HasSubstr("saturday session length: 10\nsaturday session start: 14:5"));
}

TEST(SessionTracker, ReportsRetentionAndDailyTime) {
  TestApp app(CoreApp(), kDebug);
  // 899 s is just short of 15 minutes and 901 s just past it; 901 + 2697 = 3598 and then 3601 do
  // the same around the hour.
  Skip(app, 899);
  EXPECT_FALSE(app.Logged("Active_Day_15"));
  Skip(app, 2);
  EXPECT_TRUE(app.Logged("Active_Day_15"));
  Skip(app, 2697);
  EXPECT_FALSE(app.Logged("Active_Day_60"));
  Skip(app, 3);
  EXPECT_TRUE(app.Logged("Active_Day_60"));
  EXPECT_FALSE(app.Logged("user_force_quit"));
  app.Restart(30 * kHour);
  EXPECT_TRUE(app.Logged("retention_1"));
  EXPECT_TRUE(app.Logged("user_force_quit"));
  EXPECT_EQ(SessionTracker::DailyTimeSpent(), 0);
  app.Restart(24 * kHour);
  EXPECT_FALSE(app.Logged("retention_2"));
  EXPECT_EQ(SessionTracker::GetActiveDayCount(), 3);
}

TEST(SessionTracker, RecordsTheStartsOfSessionsOfFiveMinutesOrMore) {
  TestApp app(CoreApp());
  Skip(app, 299);
  app.Restart(kHour);
  EXPECT_EQ(Store::GetString("OSK.SessionLength.Saturday"), "");
  Skip(app, 300);
  app.Restart(kHour);
  EXPECT_EQ(Store::GetString("OSK.SessionLength.Saturday"), "5");
  // A start is stored as the minute of the day: 14:05:09 plus 299 s plus the hour is 15:10:08,
  // hence 910. The earlier session left nothing behind, being one second short of five minutes.
  EXPECT_EQ(Store::GetString("OSK.AvgSessionStart.Saturday"), std::to_string(15 * 60 + 10));
}

TEST(SessionTracker, KeepsTheTenLatestStartsAndSkipsWhatItCannotRead) {
  TestApp app(CoreApp());
  EXPECT_EQ(SessionTracker::GetTotalAvgSessionStartMinute(), 14 * 60 + 5);
  // The x and the empty last entry are skipped. Together with the new 45 only ten entries stay, so
  // 99 falls off the front, as do the 1 and 2 of the starts.
  Store::SetString("OSK.SessionLength.Saturday", "99,x,5,5,5,5,5,5,5,5,5,");
  Store::SetString("OSK.AvgSessionStart.Saturday", "1,2,60,60,60,60,60,60,60,60,60");
  Store::SetString("OSK.FirstOpen", "yesterday");
  Skip(app, 45 * 60);
  app.Restart(kHour);
  EXPECT_EQ(Store::GetString("OSK.SessionLength.Saturday"), "5,5,5,5,5,5,5,5,5,45");
  // Starts are weighted by session length: nine sessions of 5 minutes at 60 weigh 45 together, as
  // much as the one of 45 minutes at 845 (14:05). The average is therefore halfway, 452 in whole
  // minutes.
  EXPECT_EQ(SessionTracker::GetAvgSessionStartMinute(DayOfWeek::Saturday), (60 + 845) / 2);
  EXPECT_EQ(SessionTracker::FirstOpen(), DateTime::MinValue());
  EXPECT_EQ(SessionTracker::GetSessionCount(), 2);
}

TEST(OrientationManager, ReportsATurnOfTheScreen) {
  TestApp app(CoreApp());
  EXPECT_EQ(OrientationManager::CurrentOrientation(), ScreenOrientation::Portrait);
  std::vector<ScreenOrientation> heard;
  OrientationManager::AddListener([&](ScreenOrientation orientation, Vec2) { heard.push_back(orientation); });
  Screen::SetSize(800, 400);
  app.Step(3);
  EXPECT_THAT(heard, ElementsAre(ScreenOrientation::LandscapeLeft));

  // A new size alone is news as well; after a scene change only the persistent listeners hear it.
  std::vector<Vec2> sizes;
  OrientationManager::AddPersistentListener([&](ScreenOrientation, Vec2 size) { sizes.push_back(size); });
  Screen::SetSize(900, 400);
  app.Step(3);
  Scenes::Load(1);
  Screen::SetSize(1000, 400);
  app.Step(3);
  EXPECT_THAT(heard, ElementsAre(ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft));
  EXPECT_THAT(sizes, ElementsAre(Vec2(900, 400), Vec2(1000, 400)));
}

// The phone's own setting, shared by the test and the detector, so that the test can change it
// while the app runs.
Slot<bool> rotationSetting;

struct RotationSetting : Internal::BaseAutoRotationDetector {
  bool AutoRotationEnabled() const override { return *rotationSetting; }
};

// Hands the app the detector above. It is registered in the launch setup, since the lock already
// has to hold right after the start.
struct LockedPhone : Internal::BaseAssemblyLocator {
  Internal::ServiceType<Internal::BaseAutoRotationDetector> AutoRotationDetector() const override {
    return Internal::Implementation<RotationSetting>();
  }
};

TEST(OrientationManager, ObeysTheRotationLock) {
  TestApp app(CoreApp([] {
    TypeRegistry<Internal::BaseAssemblyLocator>::Register<LockedPhone>(
        "Vorn.Ostrel.Core.Internal.AssemblyLocatorAndroid");
    Screen::SetAutoRotation({.landscapeLeft = true});
  }));
  // The setting starts as off, so the lock clears the landscape that the setup allowed. That
  // choice is remembered, and it is back within 1.1 s of the setting going on.
  EXPECT_EQ(Screen::AutoRotation(), AllowedOrientations());
  *rotationSetting = true;
  app.Wait(1.1);
  EXPECT_TRUE(Screen::AutoRotation().landscapeLeft);
  OrientationManager::SetAutoRotation(false);
  EXPECT_FALSE(Screen::AutoRotation().landscapeLeft);
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Core
