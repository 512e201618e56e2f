#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/strings/text_util.h"
#include "engine/base/types/type_registry.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_app.h"
#include "framework/data/revenue/revenue_tracker.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/banner_config.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/mediation/android/amazon_interpreter_android.h"
#include "framework/monetization/mediation/android/assembly_locators_android.h"
#include "framework/monetization/mediation/android/max_interpreter_android.h"
#include "framework/monetization/mediation/max/max_ad_manager.h"
#include "framework/monetization/mediation/max/max_ad_units.h"
#include "framework/monetization/mediation/max/max_banner_controller.h"
#include "framework/monetization/mediation/max/max_interstitial_controller.h"
#include "framework/monetization/mediation/max/max_rewarded_controller.h"
#include "framework/monetization/mediation/recording_interpreter.h"
#include "platform/mediation/mediation_stand_in.h"
#include "platform/prebid/prebid_stand_in.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

using Admin::SuperUser;
using Events = Platform::MediationSdkEvents;
using Platform::MediationAdInfo;
using testing::ElementsAre;
using testing::IsEmpty;

/// The stand-in SDKs, reached through the Android interpreters as in the game.
void LinkMediation() {
  // The links and registrations have to be in place when an interpreter is looked up. Without them
  // the reflection helpers hand out placeholders, as the MaxReflectionHelper test shows.
  Platform::Sdk<Platform::MediationSdk>::Link<Platform::MediationStandIn>();
  Platform::Sdk<Platform::PrebidSdk>::Link<Platform::PrebidStandIn>();
  // Two locators share one short name. The qualified one belongs to the enclosing Internal
  // namespace, while unqualified lookup from here starts in Max, so dropping the qualifier could
  // register the wrong one.
  TypeRegistry<Internal::BaseAssemblyLocator>::Register<Internal::AssemblyLocatorAndroid>(
      std::string(Internal::AssemblyLocatorAndroid::kTypeName));
  TypeRegistry<BaseAssemblyLocator>::Register<AssemblyLocatorAndroid>(std::string(AssemblyLocatorAndroid::kTypeName));
}

/// Opens the slots that the ad manager base would call.
struct OpenInterstitial : MaxInterstitialController {
  using MaxInterstitialController::MaxInterstitialController;
  using MaxInterstitialController::ShowInternal;
};
// The using declarations inherit the constructors and make ShowInternal callable from a test, so a
// show can be forced without going through the base's own checks.
struct OpenRewarded : MaxRewardedController {
  using MaxRewardedController::MaxRewardedController;
  using MaxRewardedController::ShowInternal;
};

/// The framework with the mediation's stand-ins, and an interpreter that notes what the adapter tells the SDK.
struct AdapterApp {
  AdapterApp() {
    // Has to be assigned before Start, which is what launches the app and runs the hook.
    app.beforeLaunch = [] {
      LinkMediation();
      BottomArea::RegisterTemplates();
    };
    app.Start();
  }

  // Builds a controller on the recording interpreter and initializes it. Commands sent by the
  // constructor and by Initialize are already in the record afterwards, so a test that cares about
  // later commands calls Take first to drop them.
  template <class Controller>
  std::shared_ptr<Controller> Make() {
    // The placeholder bidder reports that it has started and never answers, so no bid parameters
    // mix into the record.
    auto controller = std::make_shared<Controller>(sdk, std::make_shared<AmazonInterpreterPlaceholder>());
    controller->Initialize();
    return controller;
  }

  DataApp app;
  // One record serves every controller made from this app, so the commands of several controllers
  // stand in it in the order they were sent.
  std::shared_ptr<RecordingInterpreter> sdk = std::make_shared<RecordingInterpreter>();
};

// A filled-in ad for raising events. The format text stays "INTER" whatever the unit, which lets
// the revenue tests tell a format taken from the event from one copied out of the ad.
MediationAdInfo Ad(const std::string& adUnit, double revenue = 0.004) {
  return {.adUnitIdentifier = adUnit,
          .adFormat = "INTER",
          .networkName = "Net",
          .networkPlacement = "p",
          .placement = "1.0",
          .creativeIdentifier = "c1",
          .revenue = revenue,
          .revenuePrecision = "exact",
          .waterfallName = "Default",
          .testName = "Control",
          .latencyMillis = 300};
}

// The expected pauses fit 5 + 2^n, where n is the number of full passes through the list, held at
// 7. With one unit each failure ends a pass: 1 gives 7, 3 gives 13, 7 gives 133, and 30 still
// gives 133.
TEST(AdUnitList, RetriesWithoutPauseInsideAPassAndBacksOffAfterEachPass) {
  const AdUnitList one({"a"});
  EXPECT_EQ(one.RetryInterval(1), 7);
  EXPECT_EQ(one.RetryInterval(2), 9);
  EXPECT_EQ(one.RetryInterval(3), 13);
  EXPECT_EQ(one.RetryInterval(7), 133);
  EXPECT_EQ(one.RetryInterval(30), 133);

  const AdUnitList three({"a", "b", "c"});
  std::vector<std::string> loads;
  std::vector<float> pauses;
  // With three units a pass ends at every third failure. Failures 1 and 2 move on to "b" and "c"
  // with no pause, failure 3 returns to "a" after 7, and failure 6 after 9. Zero failures count as
  // the start of a pass and give 5 + 1 = 6.
  for (int failures = 0; failures <= 6; ++failures) {
    loads.push_back(three.Active(failures));
    pauses.push_back(three.RetryInterval(failures));
  }
  EXPECT_THAT(loads, ElementsAre("a", "b", "c", "a", "b", "c", "a"));
  EXPECT_THAT(pauses, ElementsAre(6, 0, 0, 7, 0, 0, 9));
  // 21 failures are 7 passes of three units, so the pause equals that of a single unit after 7
  // failures.
  EXPECT_EQ(three.RetryInterval(21), 133);
}

// The half without the link has its own scope, so its app is gone before the second one is built.
TEST(MaxReflectionHelper, APlatformWithoutItsModuleGetsThePlaceholderInterpreter) {
  {
    TestApp app;
    EXPECT_TRUE(dynamic_cast<MaxInterpreterPlaceholder*>(MaxReflectionHelper::GetServiceInstance().get()));
    EXPECT_TRUE(
        dynamic_cast<AmazonInterpreterPlaceholder*>(MediationModuleReflectionHelper::GetServiceInstance().get()));
  }
  TestApp app;
  // Linking after the app exists is early enough here, because the helpers are first asked on the
  // lines below.
  LinkMediation();
  EXPECT_TRUE(dynamic_cast<MaxInterpreterAndroid*>(MaxReflectionHelper::GetServiceInstance().get()));
  EXPECT_TRUE(dynamic_cast<AmazonInterpreterAndroid*>(MediationModuleReflectionHelper::GetServiceInstance().get()));
}

// An empty list still has one entry to select, and it backs off like a list of one unit: the first
// failure gives 7.
TEST(AdUnitList, AnEmptyListHoldsOneEmptyAdUnit) {
  const AdUnitList none({});
  EXPECT_THAT(none.Ids(), ElementsAre(""));
  EXPECT_EQ(none.RetryInterval(1), 7);
}

// The first case marks two units ready, and "hi" sorts before "lo" in the ready set, so the
// expected "lo" proves that the loaded unit goes first. With nothing ready the show still goes
// out, for the loaded unit.
TEST(MaxFullscreenControllers, ShowTheLoadedUnitWhenReadyElseTheFirstReadyOne) {
  const struct {
    const char* name;
    std::vector<std::string> ready;
    std::string shown;
  } cases[] = {
      {"loaded unit ready", {"glm-and-inter-lo", "glm-and-inter-hi"}, "glm-and-inter-lo"},
      {"another unit ready", {"glm-and-inter-mid"}, "glm-and-inter-mid"},
      {"none ready", {}, "glm-and-inter-lo"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    AdapterApp adapter;
    const auto inter = adapter.Make<OpenInterstitial>();
    const MediationAdInfo ad = Ad("glm-and-inter-lo");
    // This event makes "lo" the loaded unit. Readiness is a separate question, answered by the set
    // filled below.
    Events::OnInterstitialLoaded.Raise("glm-and-inter-lo", &ad);
    adapter.sdk->ready = {testCase.ready.begin(), testCase.ready.end()};
    // Drops the commands from making the controller, so the record holds what the show itself
    // sends.
    adapter.sdk->Take();
    inter->ShowInternal();
    EXPECT_THAT(adapter.sdk->Take("show"), ElementsAre("show inter " + testCase.shown));
  }
}

// This format works with a single unit here, so the fallback and the ready unit are the same, and
// both shows name it.
TEST(MaxFullscreenControllers, TheRewardedShowFollowsTheSameRule) {
  AdapterApp adapter;
  const auto rewarded = adapter.Make<OpenRewarded>();
  const std::string unit = Core::OstrelData::GetApplovinRewardedAdUnit();
  adapter.sdk->ready = {};
  rewarded->ShowInternal();
  adapter.sdk->ready = {unit};
  rewarded->ShowInternal();
  EXPECT_THAT(adapter.sdk->Take("show"), ElementsAre("show rewarded " + unit, "show rewarded " + unit));
}

// An event may carry a null ad. Every handler has to cope with that without throwing, and the
// price of the loaded ad has to read as zero.
TEST(MaxControllers, EventsWithoutAdInformationReadAsEmptyAndZero) {
  AdapterApp adapter;
  const auto inter = adapter.Make<MaxInterstitialController>();
  const auto rewarded = adapter.Make<MaxRewardedController>();
  const auto banner = adapter.Make<MaxBannerController>();
  const Platform::MediationErrorInfo error{"No Fill", "none"};
  // The list takes addresses so that the events themselves are raised and not copies. The events
  // further down have extra arguments and cannot join the loop.
  for (const auto* event :
       {&Events::OnInterstitialLoaded, &Events::OnInterstitialDisplayed, &Events::OnInterstitialClicked,
        &Events::OnInterstitialHidden, &Events::OnRewardedLoaded, &Events::OnRewardedDisplayed,
        &Events::OnRewardedClicked, &Events::OnRewardedHidden, &Events::OnBannerLoaded, &Events::OnBannerClicked}) {
    event->Raise("u", nullptr);
  }
  Events::OnInterstitialDisplayFailed.Raise("u", error, nullptr);
  Events::OnRewardedDisplayFailed.Raise("u", error, nullptr);
  Events::OnRewardedReceivedReward.Raise("u", "coins", 1, nullptr);
  // Runs a few frames so that work a handler may have put off also happens before the exceptions
  // are collected.
  adapter.app->Step(3);
  EXPECT_THAT(adapter.app->TakeExceptions(), IsEmpty());
  EXPECT_EQ(inter->LoadedAdEcpm(), 0);
  EXPECT_EQ(rewarded->LoadedAdEcpm(), 0);
  EXPECT_EQ(banner->LoadedAdEcpm(), 0);
}

// Fullscreen formats count when the ad is displayed, the banner when it is loaded. Two banner
// loads at 0.001 make 0.002, while the single displays leave 0.004 and 0.02.
TEST(MaxControllers, EachImpressionCountsTheRevenueOfItsFormat) {
  AdapterApp adapter;
  const auto inter = adapter.Make<MaxInterstitialController>();
  const auto rewarded = adapter.Make<MaxRewardedController>();
  const auto banner = adapter.Make<MaxBannerController>();
  const MediationAdInfo interAd = Ad("glm-and-inter-lo", 0.004);
  const MediationAdInfo rewardedAd = Ad("glm-and-rewarded-01", 0.02);
  const MediationAdInfo bannerAd = Ad("glm-and-banner-01", 0.001);
  Events::OnInterstitialDisplayed.Raise(interAd.adUnitIdentifier, &interAd);
  Events::OnRewardedDisplayed.Raise(rewardedAd.adUnitIdentifier, &rewardedAd);
  // Each banner load, a refresh too, is one impression.
  Events::OnBannerLoaded.Raise(bannerAd.adUnitIdentifier, &bannerAd);
  Events::OnBannerLoaded.Raise(bannerAd.adUnitIdentifier, &bannerAd);
  EXPECT_FLOAT_EQ(GameData::RevenueTracker::GetInterRevenue(), 0.004f);
  EXPECT_FLOAT_EQ(GameData::RevenueTracker::GetRewardedRevenue(), 0.02f);
  EXPECT_FLOAT_EQ(GameData::RevenueTracker::GetBannerRevenue(), 0.002f);
}

// A format with alternatives gets its automatic retries switched off for each unit, since the
// adapter moves between units itself. A format with one unit gets the two price parameters and
// keeps the SDK's retries.
TEST(MaxControllers, PricesReachOnlyASingleAdUnit) {
  AdapterApp adapter;
  // The interstitial works with its alternatives, the rewarded ad with its single unit.
  const auto inter = adapter.Make<MaxInterstitialController>();
  const auto rewarded = adapter.Make<MaxRewardedController>();
  const std::vector<std::string> calls = adapter.sdk->Take();
  std::vector<std::string> prices;
  std::vector<std::string> retries;
  for (const std::string& call : calls) {
    // Keeps the calls that carry either of the two price keys, whichever format sent them, so a
    // price on an interstitial unit would show up as an extra element.
    if (call.find("jC7Fp") != std::string::npos || call.find("mCv4b") != std::string::npos) prices.push_back(call);
    if (call.find("disable_auto_retries") != std::string::npos) retries.push_back(call);
  }
  EXPECT_THAT(prices, ElementsAre("rewarded extra glm-and-rewarded-01 mCv4b=5000",
                                  "rewarded extra glm-and-rewarded-01 jC7Fp=0"));
  EXPECT_THAT(retries, ElementsAre("inter extra glm-and-inter-hi disable_auto_retries=true",
                                   "inter extra glm-and-inter-mid disable_auto_retries=true",
                                   "inter extra glm-and-inter-lo disable_auto_retries=true"));
}

// A key that the remote text leaves out keeps its default. The first case therefore still treats
// the interstitial as having alternatives, and the second leaves both fullscreen formats with one
// unit, so the banner's refresh rate is the sole setting left.
TEST(MaxControllers, OnceTheSdkHasStartedItRetriesNoAlternativeAndRefreshesTheBannerAtTheRemoteRate) {
  const struct {
    const char* multiple;
    std::vector<std::string> expected;
  } cases[] = {
      {R"({"rewarded": true})",
       {"inter extra glm-and-inter-hi disable_auto_retries=true",
        "inter extra glm-and-inter-mid disable_auto_retries=true",
        "inter extra glm-and-inter-lo disable_auto_retries=true",
        "rewarded extra glm-and-rewarded-hi disable_auto_retries=true",
        "rewarded extra glm-and-rewarded-lo disable_auto_retries=true",
        "banner extra glm-and-banner-01 ad_refresh_seconds=25"}},
      {R"({"interstitial": false})", {"banner extra glm-and-banner-01 ad_refresh_seconds=25"}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.multiple);
    AdapterApp adapter;
    SuperUser::ModifiedParametersDict()["OSK_multiple_ad_unit"] = testCase.multiple;
    SuperUser::ModifiedParametersDict()["OSK_banner_config"] = R"({"timer": 25})";
    // The override is written after the app has started, so the banner configuration has to be
    // read again before the controllers are made.
    BannerConfig::Refresh();
    // Nothing calls this manager. Making it is what turns the remote text into the shared
    // multipleAdUnitConfig, so it has to come after the override and before the controllers.
    const MaxAdManager manager;
    const auto inter = adapter.Make<MaxInterstitialController>();
    const auto rewarded = adapter.Make<MaxRewardedController>();
    const auto banner = adapter.Make<MaxBannerController>();
    std::vector<std::string> settings;
    for (const std::string& call : adapter.sdk->Take()) {
      if (Contains(call, "disable_auto_retries") || Contains(call, "ad_refresh_seconds")) settings.push_back(call);
    }
    EXPECT_EQ(settings, testCase.expected);
  }
}

// The controller sends the exclusion itself when two things hold: the interstitial has one unit,
// and the interval settings ask for it. With alternatives the manager sends the list when it
// starts the SDK.
TEST(MaxInterstitialController, ASingleAdUnitTakesOverTheBackToBackExclusionWhenAsked) {
  const struct {
    const char* multiple;
    const char* interval;
    std::vector<std::string> expected;
  } cases[] = {
      {R"({"interstitial": false})", R"({"disable_b2b": true})", {"extra disable_b2b_ad_unit_ids glm-and-inter-01"}},
      {R"({"interstitial": false})", R"({"disable_b2b": false})", {}},
      {R"({"interstitial": true})", R"({"disable_b2b": true})", {}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.multiple + std::string(" ") + testCase.interval);
    AdapterApp adapter;
    SuperUser::ModifiedParametersDict()["OSK_multiple_ad_unit"] = testCase.multiple;
    SuperUser::ModifiedParametersDict()["OSK_interstitial_interval"] = testCase.interval;
    const MaxAdManager manager;
    adapter.sdk->Take();
    const auto inter = adapter.Make<MaxInterstitialController>();
    // The prefix picks the SDK-wide parameters alone, because calls for one unit begin with their
    // format, such as "inter extra".
    EXPECT_EQ(adapter.sdk->Take("extra"), testCase.expected);
  }
}

// Turning the manual flow on sends three commands. The second, equal call has to add none, or the
// record would hold six.
TEST(MaxBannerController, ManualFlowReachesTheSdkOnlyWhenItChanges) {
  AdapterApp adapter;
  struct OpenBanner : MaxBannerController {
    using MaxBannerController::MaxBannerController;
    using MaxBannerController::SetManualFlowInternal;
  };
  const auto banner = adapter.Make<OpenBanner>();
  adapter.sdk->Take();
  banner->SetManualFlowInternal(true);
  banner->SetManualFlowInternal(true);
  EXPECT_THAT(adapter.sdk->Take(), ElementsAre("banner extra glm-and-banner-01 disable_auto_retries=true",
                                               "banner extra glm-and-banner-01 disable_precache=true",
                                               "auto refresh glm-and-banner-01 false"));
}

// A shift range of zero leaves the placing to the SDK's bottom centre. Any other range makes the
// controller work out its own coordinates, and then the width is sent before the banner is
// created.
TEST(MaxBannerController, IsCentredAtTheBottomOfTheSafeAreaAndShiftedByAWholeNumberOfUnits) {
  const struct {
    const char* config;
    bool placed;
    bool adaptive;
  } cases[] = {
      {R"({"shift_range": 0, "adaptive_banner": false})", false, false},
      {R"({"shift_range": 10, "adaptive_banner": false})", true, false},
      {R"({"shift_range": 10, "adaptive_banner": true})", true, true},
  };
  struct OpenBanner : MaxBannerController {
    using MaxBannerController::CreateInternal;
    using MaxBannerController::MaxBannerController;
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.config);
    AdapterApp adapter;
    SuperUser::ModifiedParametersDict()["OSK_banner_config"] = testCase.config;
    BannerConfig::Refresh();
    const auto banner = adapter.Make<OpenBanner>();
    adapter.sdk->Take();
    banner->CreateInternal();
    const std::vector<std::string> calls = adapter.sdk->Take();
    // The adaptive switch is the last command in every case, whether or not the banner was placed
    // by coordinates.
    EXPECT_EQ(calls.back(),
              std::string("banner extra glm-and-banner-01 adaptive_banner=") + (testCase.adaptive ? "true" : "false"));
    if (!testCase.placed) {
      EXPECT_THAT(calls, ElementsAre("create glm-and-banner-01 bottom centre", calls.back()));
      continue;
    }
    const Platform::MediationSdk& sdk = Platform::Sdk<Platform::MediationSdk>::Get();
    const float density = sdk.ScreenDensity();
    const Rect safeArea = Tools::NativeData::SafeArea();
    // The safe area is in pixels and banner sizes are in density-independent units, hence the
    // division.
    const float safeWidth = safeArea.width / density;
    const float width = testCase.adaptive ? safeWidth : 320;
    const float height = testCase.adaptive ? sdk.AdaptiveBannerHeight(safeWidth) : 50;
    // ASSERT leaves the test on a mismatch, which protects the indexing below.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0], "width glm-and-banner-01 " + std::to_string(static_cast<int>(std::nearbyint(width))));
    float x = 0;
    float y = 0;
    // The position was recorded as text with six decimals, so it is parsed back into numbers. A
    // result of 2 means that both were read.
    ASSERT_EQ(std::sscanf(calls[1].c_str(), "create glm-and-banner-01 %f,%f", &x, &y), 2);
    EXPECT_FLOAT_EQ(y, safeArea.height / density - height);
    // What remains after taking off the centred position is the shift. With a safe width of 400
    // and a banner of 320 the centre starts at 40, so an x of 43 would be a shift of 3.
    const float shift = x - (safeWidth - width) * 0.5f;
    EXPECT_FLOAT_EQ(shift, std::round(shift));
    // The configured range is in pixels as well. At a density of 3, the range of 10 becomes 3.33
    // and rounds to 3, so the shift may go from -3 to 3.
    EXPECT_LE(std::abs(shift), std::nearbyint(10 / density));
  }
}

/// A pre-bidding SDK that never starts by itself, and counts the requests that reach it.
struct SlowPrebid : BaseAmazonInterpreter {
  void Initialize(const std::string& /*key*/) override {}
  void SetAdNetworkInfo(Mediations /*mediation*/) override {}
  bool IsInitialized() override { return initialized; }
  void RequestBanner(const std::string& /*adUnit*/, const std::string& /*uuid*/, ParameterCallback /*callback*/,
                     bool /*isLeader*/) override {}
  void RequestBanner(const std::string& /*uuid*/, NetworkDataCallback /*callback*/, bool /*isLeader*/) override {}
  void RequestVideoAd(const std::string& /*uuid*/, NetworkDataCallback /*callback*/, bool /*isRewarded*/) override {}
  // Answers inside the call itself, so the bid has already been passed on to the ad SDK when the
  // request returns.
  void RequestVideoAd(const std::string& adUnit, const std::string& uuid, ParameterCallback callback) override {
    requests.push_back(adUnit + " " + uuid);
    callback(adUnit, "amazon_ad_response", std::any(1));
  }
  // The test sets this by hand to stand for the moment when the SDK finishes starting.
  bool initialized = false;
  std::vector<std::string> requests;
};

// The controllers are built directly and not through Make, because they need a bidder that has not
// started. Each has its own, so the two lists of requests stay apart.
TEST(MaxFullscreenControllers, AskForABidOnceThePrebiddingSdkStartsOrTheirWaitsRunOut) {
  AdapterApp adapter;
  const auto interPrebid = std::make_shared<SlowPrebid>();
  const auto rewardedPrebid = std::make_shared<SlowPrebid>();
  const MaxInterstitialController inter(adapter.sdk, interPrebid);
  const MaxRewardedController rewarded(adapter.sdk, rewardedPrebid);
  adapter.app->Wait(25);
  EXPECT_THAT(interPrebid->requests, IsEmpty());
  // Nothing was asked by 25, and one request is there by 27, so the interstitial's wait ends
  // between the two even though its bidder never starts.
  adapter.app->Wait(2);
  EXPECT_THAT(interPrebid->requests, ElementsAre("glm-and-inter-lo 5f1c2a44-inter-and"));
  EXPECT_THAT(adapter.sdk->Take("inter local"), ElementsAre("inter local glm-and-inter-lo amazon_ad_response"));

  // The rewarded ad waits longer, and asks as soon as the SDK has started.
  EXPECT_THAT(rewardedPrebid->requests, IsEmpty());
  rewardedPrebid->initialized = true;
  adapter.app->Wait(40);
  // The list has exactly one element, so the rest of this long wait brings no second request.
  EXPECT_THAT(rewardedPrebid->requests, ElementsAre("glm-and-rewarded-01 5f1c2a46-rewarded-and"));
}

/// The manager on the stand-in SDKs, as the facade makes it.
struct ManagerApp {
  // `prepare` runs after the SDKs are linked and before the app starts, which is the place for
  // stored values and remote overrides that the manager reads when it is made.
  explicit ManagerApp(std::function<void()> prepare = {}, Settings::Values settings = {}) : app(std::move(settings)) {
    // The hook holds its own copy of `prepare`, since it is kept in the app while the parameter
    // ends with this constructor.
    app.beforeLaunch = [prepare] {
      LinkMediation();
      if (prepare) prepare();
    };
    app.Start();
    for (const std::string name : {"waterfall_test", "Ad_Revenue", "surplus_ad_revenue"}) {
      // Each event becomes one line, its name followed by key=value pairs in the order they were
      // given. The listener keeps `this`, so the object has to stay where it was built.
      GameData::Analytics::AddEventSentListener(name, [this, name](const GameData::EventParams& parameters) {
        std::string line = name;
        for (const auto& parameter : parameters) {
          // The format goes out as the number that the analytics back-end writes.
          const bool asJson = parameter.Key() == "ad_format" && name == "waterfall_test";
          line += " " + parameter.Key() + "=" + (asJson ? parameter.ValueJson() : parameter.ValueText());
        }
        sent.push_back(line);
      });
    }
    // Made last, once the app runs and the listeners are in place, so no event that the manager
    // sends goes unnoticed.
    manager = std::make_unique<MaxAdManager>();
  }

  DataApp app;
  std::unique_ptr<MaxAdManager> manager;
  std::vector<std::string> sent;
};

// Among the stored statuses tried here, -1 alone turns consent off. Zero counts as consent.
TEST(MaxAdManager, StartsTheSdkOnceWithConsentUnlessDenied) {
  const struct {
    int status;
    const char* consent;
  } cases[] = {{-1, "false"}, {0, "true"}, {1, "true"}, {2, "true"}};
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.status);
    ManagerApp adapter([&testCase] { Store::SetInt("OPV.GDPRStatus", testCase.status); });
    // Repeated calls have to be harmless: three of them still lead to one start, one consent and
    // one network command.
    for (int call = 0; call < 3; ++call) adapter.manager->InitializeSDK();
    adapter.app->Step(3);
    EXPECT_THAT(SdkCalls("mediation", "initialize"), ElementsAre(R"({"call":"initialize","ad_units":[]})"));
    EXPECT_THAT(SdkCalls("mediation", "consent"),
                ElementsAre(std::string(R"({"call":"consent","value":)") + testCase.consent + "}"));
    EXPECT_THAT(SdkCalls("prebid", "network"), ElementsAre(R"({"call":"network","value":4})"));
    EXPECT_TRUE(adapter.app->Logged("Max SDK is initialized."));
  }
}

// The exclusion list joins the units of every format that works with alternatives. The parameter
// is sent even when no format has any, with an empty value.
TEST(MaxAdManager, StartsTheSdkWithTheRemoteSwitchesAndTheTestersAids) {
  const struct {
    const char* muted;
    const char* multiple;
    bool debug;
    const char* mutedValue;
    const char* excluded;
  } cases[] = {
      {"", "", false, "true", "glm-and-inter-hi,glm-and-inter-mid,glm-and-inter-lo"},
      {"false", R"({"interstitial": false, "rewarded": true})", true, "false",
       "glm-and-rewarded-hi,glm-and-rewarded-lo"},
      {"true", R"({"interstitial": false})", false, "true", ""},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.multiple);
    ManagerApp adapter(
        [&testCase] {
          auto& remote = SuperUser::ModifiedParametersDict();
          // An empty text in the table means that the remote parameter is not set at all, so the
          // case shows the default.
          if (*testCase.muted) remote["OSK_max_ads_muted"] = testCase.muted;
          if (*testCase.multiple) remote["OSK_multiple_ad_unit"] = testCase.multiple;
        },
        {{"app.debug", testCase.debug ? "true" : "false"}});
    adapter.manager->InitializeSDK();
    EXPECT_THAT(SdkCalls("mediation", "muted"),
                ElementsAre(std::string(R"({"call":"muted","value":)") + testCase.mutedValue + "}"));
    EXPECT_THAT(SdkCalls("mediation", "extra"),
                ElementsAre(std::string(R"({"call":"extra","key":"disable_b2b_ad_unit_ids","value":")") +
                                testCase.excluded + "\"}",
                            R"({"call":"extra","key":"enable_autorotate_crash_fix","value":"true"})"));
    const std::vector<std::string> aids = testCase.debug
                                              ? std::vector<std::string>{R"({"call":"creative_debugger","value":true})"}
                                              : std::vector<std::string>{};
    EXPECT_EQ(SdkCalls("mediation", "creative_debugger"), aids);
    // Both aids go on together, so comparing the number of calls is enough: one in debug, none
    // otherwise.
    EXPECT_EQ(SdkCalls("mediation", "verbose_logging").size(), aids.size());
  }
}

// The comparison is strict. A total equal to the threshold sends the plain revenue event alone,
// and one more thousandth adds the surplus event.
TEST(MaxAdManager, ReportsSurplusRevenueOnlyOnceTheTotalIsAboveTheThreshold) {
  ManagerApp adapter;
  adapter.manager->InitializeSDK();
  const float threshold = Core::OstrelData::Instance().FirebaseSurplusAdRevenueThreshold;
  // The tracker takes prices per thousand impressions, so threshold * 1000 adds exactly the
  // threshold to the total.
  GameData::RevenueTracker::AddAdRevenue(threshold * 1000, AdType::Banner);
  ASSERT_EQ(GameData::RevenueTracker::GetTotalAdRevenue(), threshold);
  const MediationAdInfo ad = Ad("u");
  Events::OnBannerRevenuePaid.Raise("u", &ad);
  ASSERT_EQ(adapter.sent.size(), 1);

  GameData::RevenueTracker::AddAdRevenue(1, AdType::Banner);
  Events::OnBannerRevenuePaid.Raise("u", &ad);
  ASSERT_EQ(adapter.sent.size(), 3);
  // The surplus event carries the same parameters as the revenue event before it, so cutting off
  // the name and putting the other in front has to give the same line.
  EXPECT_EQ(adapter.sent[2], "surplus_ad_revenue" + adapter.sent[1].substr(std::string("Ad_Revenue").size()));
}

// A test is reported when it differs from the one remembered for its waterfall, and "Control" is
// not reported. Of the five loads, the first is Control and the third repeats B, which leaves
// three events.
TEST(MaxAdManager, ReportsEachWaterfallTestOnceAndKeepsTheirOrder) {
  ManagerApp adapter;
  adapter.manager->InitializeSDK();
  const auto load = [](const std::string& waterfall, const std::string& test) {
    MediationAdInfo ad = Ad("glm-and-inter-hi");
    ad.waterfallName = waterfall;
    ad.testName = test;
    Events::OnInterstitialLoaded.Raise(ad.adUnitIdentifier, &ad);
  };
  load("Zeta", "Control");
  load("Zeta", "B");
  load("Zeta", "B");
  load("Alpha", "A");
  load("Zeta", "C");
  EXPECT_THAT(adapter.sent, ElementsAre("waterfall_test ad_format=1 waterfall_name=Zeta test_name=B",
                                        "waterfall_test ad_format=1 waterfall_name=Alpha test_name=A",
                                        "waterfall_test ad_format=1 waterfall_name=Zeta test_name=C"));
  // Zeta's entry was overwritten from B to C in its old place, so it still comes before Alpha,
  // which was added later.
  EXPECT_EQ(Store::GetString("OSK.Inter.MaxWaterfallTest"), R"({"Zeta":"C","Alpha":"A"})");
  EXPECT_TRUE(adapter.app->Logged("Inter waterfall: Alpha test: A"));

  // A stored map that does not read is taken as empty.
  Store::SetString("OSK.Banner.MaxWaterfallTest", "[1,2");
  // The new manager is built before the old one is destroyed, and it starts from what the store
  // holds.
  adapter.manager = std::make_unique<MaxAdManager>();
  adapter.manager->InitializeSDK();
  load("Zeta", "C");
  // C was already stored for the interstitial's Zeta, so the new manager reports nothing, and the
  // unreadable banner map does not get in the way.
  EXPECT_EQ(adapter.sent.size(), 3);
}

TEST(MaxAdManager, RevenueReportsListTheirFormatAndOnlyFullscreenAdsTheScreen) {
  ManagerApp adapter;
  adapter.manager->InitializeSDK();
  const MediationAdInfo ad = Ad("u");
  Events::OnBannerRevenuePaid.Raise("u", &ad);
  Events::OnInterstitialRevenuePaid.Raise("u", &ad);
  // Without ad information there is nothing to report, so three payments give two events.
  Events::OnRewardedRevenuePaid.Raise("u", nullptr);
  ASSERT_EQ(adapter.sent.size(), 2);
  EXPECT_EQ(adapter.sent[0],
            "Ad_Revenue ad_platform=Max ad_source=Net ad_unit_name=u ad_format=Banner value=0.004 currency=USD "
            "precision=exact creative_id=c1");
  // The ad itself says "INTER" for both, so Banner and Fullscreen must come from the event that
  // was raised. The screen's name is left open by matching the start and the end of the line.
  EXPECT_THAT(adapter.sent[1], testing::StartsWith("Ad_Revenue ad_platform=Max ad_source=Net ad_unit_name=u "
                                                   "ad_format=Fullscreen value=0.004 currency=USD precision=exact "
                                                   "screen="));
  EXPECT_THAT(adapter.sent[1], testing::EndsWith(" creative_id=c1"));
  EXPECT_TRUE(adapter.app->Logged("Tracked impression with placement name: 1.0"));
}

TEST(MaxAdManager, EveryPaidImpressionReachesTheAnalyticsBackEndAndTheAttributionWithTheCountry) {
  ManagerApp adapter({}, {{"backend.geolocation.country", "DE"}});
  adapter.manager->InitializeSDK();
  // The country has to be known before the first payment, or the attribution check below would
  // fail for a reason that has nothing to do with the manager.
  ASSERT_EQ(Tools::GeoLocation::GetLocationData().CountryCode, "DE");
  const MediationAdInfo ad = Ad("u", 0.25);
  Events::OnBannerRevenuePaid.Raise("u", &ad);
  Events::OnInterstitialRevenuePaid.Raise("u", &ad);
  Events::OnRewardedRevenuePaid.Raise("u", nullptr);
  std::vector<std::string> impressions;
  for (const std::string& event : SdkCalls("analytics", "event")) {
    if (Contains(event, R"("name":"ad_impression")")) impressions.push_back(event);
  }
  // Here the format is the ad's own text, so a banner payment reports "INTER" too. The amount 0.25
  // has an exact binary form and prints without rounding noise.
  const std::string impression =
      R"({"call":"event","name":"ad_impression","params":{"ad_platform":"AppLovin","ad_source":"Net",)"
      R"("ad_unit_name":"u","ad_format":"INTER","value":0.25,"currency":"USD"}})";
  EXPECT_THAT(impressions, ElementsAre(impression, impression));
  const std::string revenue =
      R"({"call":"ad_revenue","network":"Net","mediation":"Max","currency":"USD","amount":0.25,)"
      R"("extras":{"Country":"DE"}})";
  EXPECT_THAT(SdkCalls("attribution", "ad_revenue"), ElementsAre(revenue, revenue));
}

// The banner stays off even when the remote text turns it on. Text that is missing or is not JSON
// gives the defaults: interstitial on, rewarded off.
TEST(MaxAdManager, OnlyFormatsWithAlternativesWorkThroughThem) {
  const struct {
    const char* remote;
    bool interstitial;
    bool rewarded;
  } cases[] = {
      {"", true, false},
      {R"({"banner": true, "interstitial": false, "rewarded": true})", false, true},
      {"not json", true, false},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.remote);
    ManagerApp adapter([&testCase] {
      if (*testCase.remote) SuperUser::ModifiedParametersDict()["OSK_multiple_ad_unit"] = testCase.remote;
    });
    EXPECT_FALSE(MaxAdManager::multipleAdUnitConfig->bannerActive);
    EXPECT_EQ(MaxAdManager::multipleAdUnitConfig->interstitialActive, testCase.interstitial);
    EXPECT_EQ(MaxAdManager::multipleAdUnitConfig->rewardedActive, testCase.rewarded);
  }
}

// The interpreters only forward; these are the few things that they add on the way.
TEST(MaxInterpreterAndroid, NamesABannersPlacementOnlyWhenThereIsOneAndSwitchesItsRefreshBothWays) {
  // The app is here for the linked SDKs. Its recording interpreter stays unused, because the real
  // Android interpreter is the one under test.
  AdapterApp adapter;
  MaxInterpreterAndroid sdk;
  sdk.CreateBanner("plain", BannerPosition::BottomCenter, "");
  sdk.CreateBanner("placed", BannerPosition::BottomCenter, "1.0");
  // The overload with coordinates names its placement in the same way as the one with a fixed
  // position.
  sdk.CreateBanner("at", 10, 20, "1.0");
  sdk.SetBannerAutoRefresh("placed", false);
  sdk.SetBannerAutoRefresh("placed", true);
  EXPECT_THAT(SdkCalls("mediation", "banner_placement"),
              ElementsAre(R"({"call":"banner_placement","ad_unit":"placed","placement":"1.0"})",
                          R"({"call":"banner_placement","ad_unit":"at","placement":"1.0"})"));
  EXPECT_THAT(SdkCalls("mediation", "banner_auto_refresh"),
              ElementsAre(R"({"call":"banner_auto_refresh","ad_unit":"placed","value":false})",
                          R"({"call":"banner_auto_refresh","ad_unit":"placed","value":true})"));
}

// A banner asks for 320 by 50, or 728 by 90 as a leader, and a video for the whole screen. The
// caller gets its answer under the ad unit, although the SDK was asked by slot.
TEST(AmazonInterpreterAndroid, AsksForTheSizeOfItsFormatAndHandsTheAnswerOnUnderTheAdUnit) {
  AdapterApp adapter;
  AmazonInterpreterAndroid prebid;
  std::vector<std::string> answers;
  const auto note = [&answers](const std::string& adUnit, const std::string& name, const std::any&) {
    answers.push_back(adUnit + " " + name);
  };
  prebid.SetAdNetworkInfo(Mediations::LevelPlay);
  // Before it has started, the SDK turns every request down.
  prebid.RequestBanner("early", "slot-b", note, false);
  prebid.Initialize("key");
  // Starting takes frames. Without these steps the next two requests would risk being turned down
  // like the early one.
  adapter.app->Step(2);
  prebid.RequestBanner("leader", "slot-l", note, true);
  prebid.RequestVideoAd("video", "slot-v", note);
  adapter.app->Step(2);

  EXPECT_THAT(answers, ElementsAre("early amazon_ad_error", "leader amazon_ad_response", "video amazon_ad_response"));
  EXPECT_THAT(SdkCalls("prebid", "network"), ElementsAre(R"({"call":"network","value":3})"));
  // The early request is in the list as well: it did reach the SDK, which refused it. In the
  // format string doubled braces print as single ones, and the plain pairs take the screen's size.
  EXPECT_THAT(SdkCalls("prebid", "request"),
              ElementsAre(R"({"call":"request","kind":"banner","slot":"slot-b","width":320,"height":50})",
                          R"({"call":"request","kind":"banner","slot":"slot-l","width":728,"height":90})",
                          fmt::format(R"({{"call":"request","kind":"video","slot":"slot-v","width":{},"height":{}}})",
                                      Screen::Width(), Screen::Height())));
}

// Reporting that they have started keeps callers from waiting for an SDK that is not there. The
// price is that a bid request gets no answer, so a caller must not depend on its callback.
TEST(MediationInterpreters, ThePlaceholdersHaveStartedAndNeverHaveAnAdNorABid) {
  MaxInterpreterPlaceholder mediation;
  AmazonInterpreterPlaceholder prebid;
  EXPECT_TRUE(mediation.IsInitialized());
  EXPECT_FALSE(mediation.IsInterstitialReady("any"));
  EXPECT_FALSE(mediation.IsRewardedAdReady("any"));
  EXPECT_TRUE(prebid.IsInitialized());
  bool answered = false;
  prebid.RequestVideoAd("unit", "slot",
                        [&answered](const std::string&, const std::string&, const std::any&) { answered = true; });
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
