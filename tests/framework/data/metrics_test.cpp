/*
 * Checks the frame rate meter on its own, and then the trackers, session summary and device
 * reports through a whole simulated app. The meter tests feed frame durations directly, while the
 * app tests advance the simulated clock around each Step to set the frame rate. A restart or
 * absence of a minute or less stays in the session here, and one of 2000 seconds or more starts a
 * new one, which resets the averages and triggers the summary. Device tests swap the native data
 * class before a launch.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/base/types/type_registry.h"
#include "engine/store/store.h"
#include "framework/core/locator/assembly_locator_android.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_app.h"
#include "framework/data/metrics/base_country_tier_tracker.h"
#include "framework/data/metrics/fps_tracker.h"
#include "framework/data/metrics/frame_rate_meter.h"
#include "framework/data/metrics/load_timer.h"
#include "framework/data/remote_config/base_test_config.h"
#include "framework/data/revenue/revenue_tracker.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {
namespace {

using Core::PauseReason;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

// Every getter returns a different number, so a report field filled from the wrong getter is
// noticed.
struct MeasuringDevice : Tools::Internal::NativeDataPlaceholder {
  float GetAppSize() const override { return 1; }
  float GetDataSize() const override { return 2; }
  float GetCacheSize() const override { return 3; }
  float GetPrefsFileSize() const override { return 4; }
  float GetAllPrefsFileSize() const override { return 5; }
  int GetPrefsCount() const override { return 6; }
};

/// Knows the sizes of its storage but not those of the key-value store, or the other way round.
struct SizingDevice : Tools::Internal::NativeDataPlaceholder {
  float GetCacheSize() const override { return 3; }
};
struct CountingDevice : Tools::Internal::NativeDataPlaceholder {
  int GetPrefsCount() const override { return 6; }
};

struct DarkDevice : Tools::Internal::NativeDataPlaceholder {
  bool GetIsDarkModeOn() const override { return true; }
  int GetFontSize() const override { return 2; }
  int GetDisplaySize() const override { return 3; }
};

/// Keeps a few values in a second store as well.
struct SubstitutingDevice : MeasuringDevice {
  int GetSubstitutePrefsCount() const override { return 7; }
};

// A locator that differs from the base one only in the native data class it names, which lets a
// test choose the device without touching the other services.
template <class Device>
struct MeasuringLocator : Core::Internal::BaseAssemblyLocator {
  Core::Internal::ServiceType<Tools::Internal::BaseNativeData> NativeData() const override {
    return Core::Internal::Implementation<Device>();
  }
};

// Registers the locator under the type name of the Android one, so that the framework's lookup by
// name finds this one. It takes effect at the next launch and replaces a beforeLaunch hook set
// earlier.
template <class Device>
void UseDevice(DataApp& app) {
  app.beforeLaunch = [] {
    TypeRegistry<Core::Internal::BaseAssemblyLocator>::Register<MeasuringLocator<Device>>(
        std::string(Core::Internal::AssemblyLocatorAndroid::kTypeName));
  };
}

/// Returns how often the stability changed.
int Play(FrameRateMeter& meter, int fps, int seconds) {
  int changes = 0;
  for (int frame = 0; frame < fps * seconds; ++frame) changes += meter.CountFrame(1.0 / fps);
  return changes;
}

// Advances the clock between pause and resume without running a frame, so the time counts as the
// length of the ad and not as one long frame.
void WatchAd(DataApp& app, PauseReason reason, double seconds) {
  Core::AppPauseTracker::NotifyPause(reason);
  app->clock.Advance(seconds);
  Core::AppPauseTracker::NotifyResume(reason);
}

TEST(FrameRateMeter, IgnoresTheFirstFramesAndWeighsALongFrameByItsPeriods) {
  FrameRateMeter meter;
  // Nine frames of a whole second leave no trace in the window. The tenth, of 0.125 seconds, gives
  // one sample of 8. The next, of 0.3125 seconds, spans three periods of 0.1 and adds 3.2 three
  // times, so the average is (8 + 3 * 3.2) / 4 = 4.4.
  for (int frame = 0; frame < 9; ++frame) meter.CountFrame(1);
  meter.CountFrame(0.125);
  meter.CountFrame(0.3125);
  EXPECT_THAT(meter.Window(), ElementsAre(8, 3.2, 3.2, 3.2));
  EXPECT_DOUBLE_EQ(meter.GetFigures().averageFps, 4.4);
}

std::deque<double> Samples(std::initializer_list<std::pair<int, double>> runs) {
  std::deque<double> samples;
  for (const auto& [count, fps] : runs) samples.insert(samples.end(), count, fps);
  return samples;
}

TEST(FrameRateMeter, MeasuresTheSpreadOfTheSamplesAndTheDropsAmongThem) {
  // One sample has no spread, which is reported as -1. The sum of squares is divided by one less
  // than the count: 49 samples at 60 and one at 30 have a mean of 59.4 and squares adding up to
  // 882, and the root of 882 / 49 is 4.24.
  EXPECT_EQ(StandardDeviation({60}), -1);
  EXPECT_EQ(StandardDeviation({5, 5, 5}), 0);
  EXPECT_NEAR(StandardDeviation(Samples({{49, 60}, {1, 30}})), 4.24, 0.01);
  EXPECT_NEAR(StandardDeviation(Samples({{40, 60}, {10, 30}})), 12.12, 0.01);

  // Each sample stands for 0.1 seconds. Against a target of 60 a drop begins at 48, not at 49, and
  // lasts until a sample above 54. So 47, 50, 55 is one drop of 0.2 seconds, and 47, 55, 47, 54,
  // 60 is two drops with 0.3 together. A drop still open at the end counts too.
  const struct {
    std::deque<double> samples;
    int count;
    double seconds;
  } cases[] = {
      {{60, 47, 50, 55, 60}, 1, 0.2},
      {{60, 48}, 1, 0.1},
      {{60, 49, 60}, 0, 0},
      {{47, 55, 47, 54, 60}, 2, 0.3},
  };
  for (const auto& [samples, count, seconds] : cases) {
    const Drops drops = FindDrops(samples, 60);
    EXPECT_EQ(drops.count, count) << testing::PrintToString(samples);
    EXPECT_NEAR(drops.seconds, seconds, 1e-9) << testing::PrintToString(samples);
  }
}

TEST(FrameRateMeter, TurnsUnstableWhenTheSpreadOfTheLastFiveSecondsPassesTwelve) {
  TestApp app;
  FrameRateMeter meter;
  Play(meter, 60, 10);
  // Stops at the first frame that changes the stability; the limit of 100 only keeps a meter that
  // never changes from looping forever.
  for (int frame = 0; frame < 100 && !meter.CountFrame(1.0 / 30); ++frame) {
  }
  EXPECT_FALSE(meter.IsStable());
  // 45 lies halfway between the two rates, so this counts the slow samples in the window at the
  // moment of the change.
  EXPECT_EQ(std::ranges::count_if(meter.Window(), [](double fps) { return fps < 45; }), 10)
      << "40 samples at 60 and 10 at 30 spread by 12.12, 41 and 9 by 11.7";
}

TEST(FrameRateMeter, CountsADropOnceItHasRecovered) {
  TestApp app;
  FrameRateMeter meter;
  EXPECT_EQ(Play(meter, 60, 6), 0);
  // The slow phase already makes the meter unstable, which is the one change, but its drop is
  // still open and the spike count stays 0. Only the return to 60 closes it and adds its duration.
  EXPECT_EQ(Play(meter, 20, 2), 1);
  EXPECT_EQ(meter.GetFigures().spikeCount, 0);
  EXPECT_EQ(Play(meter, 60, 6), 1);
  EXPECT_EQ(meter.GetFigures().spikeCount, 1);
  EXPECT_NEAR(meter.GetFigures().totalUnstableDuration, 1.85, 0.2);
}

TEST(FPSTracker, TheAverageKeepsItsWeightOverARestartAndEndsWithTheSession) {
  DataApp app;
  app.Start()->Wait(9);
  app.Launch(5);
  // The clock moves one frame by itself and one with the Step, which makes 30 frames a second. The
  // meter skips the first nine frames of a run, so 39 frames give one counted second, and (9 * 60
  // + 30) / 10 is 57. Launch is used above because Start would add frames at 60.
  for (int frame = 0; frame < 9 + 30; ++frame) {
    app->clock.Advance(TestApp::kFrameSeconds);
    app->Step();
  }
  EXPECT_NEAR(FPSTracker::AverageFPS(), 57, 0.5) << "nine seconds at 60 and one at 30";

  app.Leave(2000);
  EXPECT_EQ(FPSTracker::AverageFPS(), 0) << "a new session in the same run";
  app->Wait(2);
  // Makes sure there is an average to lose, or the last check would pass without a reset.
  ASSERT_GT(FPSTracker::AverageFPS(), 0);
  app.Launch(7200);
  EXPECT_EQ(FPSTracker::AverageFPS(), 0);
}

/// Runs frames at that rate.
void PlayAt(DataApp& app, int fps, int seconds) {
  for (int frame = 0; frame < fps * seconds; ++frame) {
    // Step advances the clock by one frame of its own, so only the rest is added here: for 20 a
    // second, 1/20 - 1/60 seconds. The rate must not exceed 60, or the clock would be turned back.
    app->clock.Advance(1.0 / fps - TestApp::kFrameSeconds);
    app->Step();
  }
}

TEST(FPSTracker, TellsItsListenersWhenTheFrameRateTurnsUnstableAndWhenItRecovers) {
  DataApp app;
  std::vector<bool> heard;
  app.Start();
  FPSTracker::AddStabilityChangedListener([&](bool isStable) { heard.push_back(isStable); });
  app->Wait(6);
  for (int frame = 0; frame < 40; ++frame) {
    // Two extra frames plus the one from Step make 0.05 seconds, so 40 of them last two seconds.
    app->clock.Advance(2 * TestApp::kFrameSeconds);
    app->Step();
  }
  EXPECT_THAT(heard, ElementsAre(false)) << "two seconds at 20 frames a second";
  app->Wait(6);
  EXPECT_THAT(heard, ElementsAre(false, true));
  EXPECT_EQ(FPSTracker::SpikeCount(), 1);
}

/// The seconds of frames that the tracker has counted.
double TimePassed() {
  std::smatch match;
  const std::string log = FPSTracker::GetServiceLog();
  // The total is read from the service log, so this depends on the words "time passed: " there.
  // Returns -1 when they are missing.
  return std::regex_search(log, match, std::regex("time passed: (\\S+)")) ? std::stod(match[1]) : -1;
}

TEST(FPSTracker, CountsTheFramesOfAGameSceneOutsidePausesAlone) {
  DataApp app;
  app.Start()->Wait(1);
  const double start = TimePassed();
  const auto play = [&](double seconds) {
    app->Wait(seconds);
    return TimePassed() - start;
  };
  EXPECT_NEAR(play(0.5), 0.5, 1e-6);
  // Each change comes between two frames of the 60 a second, and holds for the second of them on.
  const struct {
    Callback change;
    // The total since the start after this change, not the time it adds. Loading scene 1, the
    // menu, comes after 0.05 more counted seconds, so 0.5 becomes 0.55 and then stands still;
    // going back to scene 0 adds 0.45 and gives 1.
    double counted;
  } changes[] = {
      {[] { Scenes::Load(1); }, 0.55},
      {[] { Scenes::Load(0); }, 1},
      {[] { Core::AppPauseTracker::NotifyPause(PauseReason::Interstitial); }, 1.05},
      {[] { Core::AppPauseTracker::NotifyResume(PauseReason::Interstitial); }, 1.5},
  };
  for (const auto& [change, counted] : changes) {
    app->Wait(0.05);
    change();
    EXPECT_NEAR(play(0.45), counted, 1e-6);
  }
}

// The first two runs are a minute apart and share a session, so nothing is sent until the launch
// two hours later. The banner price of 12.3456 is per thousand impressions and adds 0.0123456,
// which attribution gets rounded to 0.01235 and without the purchase. The 200 seconds of rewarded
// video are cut to 180.
TEST(SessionSummary, ReportsTheTotalsOfAllRunsOfTheLastSession) {
  DataApp app;
  app.Start();
  for (const int fps : {60, 20, 60}) PlayAt(app, fps, 6);
  RevenueTracker::AddAdRevenue(12.3456F, Monetization::AdType::Banner);
  WatchAd(app, PauseReason::RewardedVideo, 200);
  Analytics::LogLevelEndEvent(1, true, 33.5);
  Core::UserData::SetProgress(2);
  app.Start(60);
  RevenueTracker::AddIAPRevenue(1.5);
  WatchAd(app, PauseReason::Interstitial, 30);
  EXPECT_THAT(SdkEvents("analytics", "Session_"), IsEmpty());

  app.Start(7200)->Wait(5);
  EXPECT_THAT(
      SdkEvents("analytics", "Session_"),
      ElementsAre(ContainsRegex(
          R"("value":0.0123[0-9]*,"value_iap":1.5,"currency":"USD","dur":[0-9.]+,)"
          R"("f_lvl":0,"l_lvl":2,"uday":1,"inter_dur":(30.0|29.99)[0-9]*,)"
          R"("rewarded_dur":180.0,"level_dur":33.5,"fps":[1-5][0-9]\.[0-9]+,"spike":1,"unstable_dur":[1-9]\.[0-9]+)")));
  EXPECT_THAT(SdkEvents("attribution", "Session_"),
              ElementsAre(R"(Session_Summary {"af_revenue":"0.01235","af_currency":"USD"})"));
  // The new session starts from the level reached before. The fallback of -1 shows that the
  // duration was really written back as 0, not just missing.
  EXPECT_EQ(Store::GetInt("OSK.Session.FirstLevel"), 2);
  EXPECT_EQ(Store::GetFloat("Osk.Session.RewardedDuration", -1), 0);
}

TEST(ProgressiveReport, IsSentAtItsLevelsWhenTheDeviceKnowsItsSizes) {
  DataApp app;
  app.Start();
  Core::UserData::SetProgress(10);
  EXPECT_THAT(SdkEvents("analytics", "progressive"), IsEmpty());

  UseDevice<MeasuringDevice>(app);
  app.Start();
  // Level 29 is not a reporting level, and the counters are written after it, so the report at 30
  // has to read them from the store when it is sent.
  Core::UserData::SetProgress(29);
  for (const auto& [type, count] : {std::pair{"Banner", 1}, std::pair{"Inter", 2}, std::pair{"Rewarded", 3}}) {
    Store::SetInt(fmt::format("OSK.ImpressionCount.{}", type), count);
  }
  Core::UserData::SetProgress(30);
  UseDevice<SubstitutingDevice>(app);
  app.Start();
  Core::UserData::SetProgress(60);
  // The pattern for the first report ends right after no_internet_ratio, so a device without a
  // second store must not send the substitute fields.
  EXPECT_THAT(
      SdkEvents("analytics", "progressive"),
      ElementsAre(ContainsRegex(R"("player_prefs_bytes":4.0,"all_player_prefs_bytes":5.0,"player_prefs_count":6,)"
                                R"("app_bytes":1.0,"data_bytes":2.0,"cache_bytes":3.0,.*"progress":30,)"
                                R"("banner_ad_count":1,"inter_ad_count":2,"rewarded_ad_count":3,)"
                                R"("no_internet_ratio":0.0\}$)"),
                  ContainsRegex(R"("no_internet_ratio":0.0,"substitute_player_prefs_bytes":0.0,)"
                                R"("substitute_player_prefs_count":7\}$)")));
}

TEST(ProgressiveReport, NeedsBothTheStorageSizesAndThoseOfTheStore) {
  DataApp app;
  UseDevice<SizingDevice>(app);
  app.Start();
  Core::UserData::SetProgress(10);
  UseDevice<CountingDevice>(app);
  app.Start();
  Core::UserData::SetProgress(30);
  EXPECT_THAT(SdkEvents("analytics", "progressive"), IsEmpty());
}

TEST(VisualPrefs, AreSentOnlyInTheFirstSession) {
  DataApp app;
  UseDevice<DarkDevice>(app);
  // Leave starts a second session within the same run and Start another in a new run. The single
  // event shows that neither repeats it.
  app.Start().Leave(2000);
  app.Start(2000);
  EXPECT_THAT(SdkEvents("analytics", "visual_prefs"),
              ElementsAre(R"(visual_prefs {"darkMode":"on","fontSize":"2","displaySize":"3"})"));
}

/// Opens the tracker's table and flag.
struct TierProbe : BaseCountryTierTracker {
  using BaseCountryTierTracker::CountryData;
  using BaseCountryTierTracker::IsEventSent;
  using BaseCountryTierTracker::SetEventSent;
};

TEST(CountryTiers, ThePlaceholderLeavesTheFlagAloneWhichOnceSetHoldsInLaterRuns) {
  DataApp app;
  app.Start();
  EXPECT_FALSE(Store::HasKey("OSK.CountryTier.EventSent"));
  EXPECT_FALSE(TierProbe::IsEventSent());
  // The relaunch after this shows that the flag is kept in the store and not only in memory.
  TierProbe::SetEventSent();
  app.Start();
  EXPECT_TRUE(TierProbe::IsEventSent());

  std::map<int, std::string> countriesByTier;
  // Joins the countries of each tier into one text, so a country that is moved, added or missing
  // shows up in a single comparison.
  for (const auto& [country, tier] : TierProbe::CountryData()) countriesByTier[tier] += std::string(country) + ' ';
  EXPECT_THAT(countriesByTier, ElementsAre(testing::Pair(1, "ae be dk fi fr ie is jp kr lu mq nl no ru se sg za "),
                                           testing::Pair(2, "at au ca ch de gb nz "), testing::Pair(3, "us ")));
}

TEST(LoadTimer, ReportsRealSeconds) {
  DataApp app;
  app.Start();
  Tools::Misc::LoadTimer::Start();
  // No frame runs between Start and Stop, so the duration can only come from the clock.
  app->clock.Advance(2.5);
  Tools::Misc::LoadTimer::Stop();
  EXPECT_THAT(SdkEvents("analytics", "load_time"), ElementsAre(R"(load_time {"dur":2.5})"));
}

TEST(BaseTestConfig, ComparesByOperatorText) {
  std::string trueForEqual;
  std::string trueForEarlier;
  for (const auto& [text, holds] : BaseTestConfig::VersionComparisonFunctions) {
    // Compares a version with itself, which must hold for exactly the operators that include
    // equality. The dates below are an earlier one against a later one, which also catches swapped
    // arguments.
    if (holds({1, 2}, {1, 2})) trueForEqual += std::string(text) + ' ';
  }
  for (const auto& [text, holds] : BaseTestConfig::DateTimeComparisonFunctions) {
    if (holds(DateTime::UnixEpoch(), DateTime::MaxValue())) trueForEarlier += std::string(text) + ' ';
  }
  EXPECT_EQ(trueForEqual, "<= >= == ");
  EXPECT_EQ(trueForEarlier, "< <= != ");
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
