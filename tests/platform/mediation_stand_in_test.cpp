#include "platform/mediation/mediation_stand_in.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_tree.h"
#include "platform/prebid/prebid_stand_in.h"
#include "support/test_app.h"

namespace Glimmet::Platform {
namespace {

using Events = MediationSdkEvents;
using testing::ElementsAre;
using testing::IsEmpty;

/// The stand-in, started, with what its events said.
struct SdkApp {
  explicit SdkApp(Settings::Values settings = {}) : app({}, std::move(settings)) {
    Events::OnSdkInitialized.Add([this] { heard.push_back("initialized"); });
    // Makes a listener that writes the event's name and the ad unit, as in "loaded a". The name is
    // copied into the inner lambda because the listener outlives this call.
    const auto note = [this](std::string name) {
      return [this, name](const std::string& unit, const MediationAdInfo* ad) {
        // An event without ad information, or with a revenue of zero or less, gets a suffix. The
        // plain lines that the tests expect therefore also prove that the revenue was passed.
        heard.push_back(name + " " + unit + (ad && ad->revenue > 0 ? "" : " without revenue"));
      };
    };
    Events::OnInterstitialLoaded.Add(note("loaded"));
    Events::OnRewardedLoaded.Add(note("loaded"));
    Events::OnBannerLoaded.Add(note("banner loaded"));
    Events::OnInterstitialDisplayed.Add(note("displayed"));
    Events::OnRewardedDisplayed.Add(note("displayed"));
    Events::OnInterstitialHidden.Add(note("hidden"));
    Events::OnRewardedHidden.Add(note("hidden"));
    Events::OnInterstitialLoadFailed.Add([this](const std::string& unit, const MediationErrorInfo& error) {
      heard.push_back("no fill " + unit + " " + error.message);
    });
    Events::OnInterstitialDisplayFailed.Add(
        [this](const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo*) {
          heard.push_back("display failed " + unit + " " + error.message);
        });
    Events::OnRewardedReceivedReward.Add([this](const std::string& unit, const std::string&, int,
                                                const MediationAdInfo*) { heard.push_back("reward " + unit); });
    sdk.InitializeSdk({});
    // The second start must not raise the event again; the first test expects a single
    // "initialized".
    sdk.InitializeSdk({});
    app.Step(2);
  }

  // Leaves `heard` empty, so each check sees only the events since the one before.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  // Null while no ad or panel is on show, which the tests use to check that a screen has closed.
  static Ref<TestAdScreen> Screen() {
    const auto screens = SceneTree::Get().FindAll<TestAdScreen>();
    return screens.empty() ? nullptr : screens.front();
  }

  TestApp app;
  MediationStandIn sdk;
  std::vector<std::string> heard;
};

TEST(MediationStandIn, StartsOnceAndAnswersEveryLoadOnALaterFrame) {
  SdkApp sdk;
  EXPECT_THAT(sdk.Take(), ElementsAre("initialized"));
  sdk.sdk.LoadInterstitial("a");
  // The call itself neither makes the ad ready nor raises an event; both come with the next frame.
  EXPECT_FALSE(sdk.sdk.IsInterstitialReady("a"));
  EXPECT_THAT(sdk.Take(), IsEmpty());
  sdk.app.Step();
  EXPECT_TRUE(sdk.sdk.IsInterstitialReady("a"));
  EXPECT_FALSE(sdk.sdk.IsInterstitialReady("b"));
  // Loading a unit that is already ready is answered again, hence two "loaded a" lines.
  sdk.sdk.LoadInterstitial("a");
  sdk.app.Step();
  EXPECT_THAT(sdk.Take(), ElementsAre("loaded a", "loaded a"));
}

TEST(MediationStandIn, EndsEveryShowWithHiddenOrDisplayFailed) {
  SdkApp sdk;
  sdk.Take();
  // Nothing was loaded for this unit, so the show ends in a failure event and not in silence.
  sdk.sdk.ShowInterstitial("a", "1.0", "");
  sdk.app.Step();
  EXPECT_THAT(sdk.Take(), ElementsAre("display failed a Ad not ready"));

  sdk.sdk.LoadInterstitial("a");
  sdk.app.Step();
  sdk.sdk.ShowInterstitial("a", "1.0", "");
  sdk.app.Step();
  // A show uses up the loaded ad, so the unit has to be loaded again before another show.
  EXPECT_FALSE(sdk.sdk.IsInterstitialReady("a"));
  sdk.app.Wait(6);
  // After six seconds the ad is still up: it waits for Close, and "hidden" is heard only after
  // that.
  ASSERT_TRUE(SdkApp::Screen());
  SdkApp::Screen()->Close();
  sdk.app.Step(2);
  EXPECT_THAT(sdk.Take(), ElementsAre("loaded a", "displayed a", "hidden a"));
  EXPECT_FALSE(SdkApp::Screen());
}

TEST(MediationStandIn, FailsOnRequest) {
  // The setting names the operation that shall fail. With "load" the unit gets "no fill"; with
  // "show", below, it loads as usual, then fails to display and opens no screen.
  SdkApp noFill({{"sdk.mediation.fail", "load"}});
  noFill.Take();
  noFill.sdk.LoadInterstitial("a");
  noFill.app.Step();
  EXPECT_THAT(noFill.Take(), ElementsAre("no fill a No Fill"));

  SdkApp failing({{"sdk.mediation.fail", "show"}});
  failing.Take();
  failing.sdk.LoadInterstitial("a");
  failing.app.Step();
  failing.sdk.ShowInterstitial("a", "1.0", "");
  failing.app.Step();
  EXPECT_THAT(failing.Take(), ElementsAre("loaded a", "display failed a The ad could not be played"));
  EXPECT_FALSE(SdkApp::Screen());
}

TEST(MediationStandIn, PaysARewardedAdOnlyWhenWatchedToItsEnd) {
  // Eleven seconds are enough to earn the reward and three are not. With `payLate` the reward
  // comes after "hidden" instead of before it, an order that a game's listener has to cope with as
  // well.
  const struct {
    const char* name;
    const char* payLate;
    double watched;
    std::vector<std::string> heard;
  } cases[] = {
      {"watched", "false", 11, {"displayed r", "reward r", "hidden r"}},
      {"closed early", "false", 3, {"displayed r", "hidden r"}},
      {"paid late", "true", 11, {"displayed r", "hidden r", "reward r"}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    SdkApp sdk({{"sdk.mediation.pay_late", testCase.payLate}});
    sdk.sdk.LoadRewardedAd("r");
    sdk.app.Step();
    // Drops "initialized" and "loaded r", which are no part of the expected lists.
    sdk.Take();
    sdk.sdk.ShowRewardedAd("r", "1.0", "");
    sdk.app.Wait(testCase.watched);
    ASSERT_TRUE(SdkApp::Screen());
    SdkApp::Screen()->Close();
    // Gives the late reward frames to arrive in after the ad has closed.
    sdk.app.Step(3);
    EXPECT_EQ(sdk.Take(), testCase.heard);
  }
}

TEST(MediationStandIn, ABannerLoadsWhenMadeAndRefreshesUntilTold) {
  SdkApp sdk;
  sdk.Take();
  // Set before the banner is made, so that its first interval is already the short one.
  sdk.sdk.SetBannerExtraParameter("b", "ad_refresh_seconds", "10");
  sdk.sdk.CreateBanner("b", BannerPosition::BottomCenter);
  sdk.app.Step();
  EXPECT_THAT(sdk.Take(), ElementsAre("banner loaded b"));
  // Eleven seconds hold one interval of ten, so exactly one more load is expected. The 25 seconds
  // after the stop would have held two.
  sdk.app.Wait(11);
  EXPECT_THAT(sdk.Take(), ElementsAre("banner loaded b"));
  sdk.sdk.StopBannerAutoRefresh("b");
  sdk.app.Wait(25);
  EXPECT_THAT(sdk.Take(), IsEmpty());
}

TEST(MediationStandIn, ItsTestPanelListsTheAdUnitsAndClosesAtOnce) {
  SdkApp sdk;
  sdk.sdk.LoadInterstitial("a");
  sdk.app.Step();
  sdk.sdk.ShowMediationDebugger();
  sdk.app.Step(2);
  ASSERT_TRUE(SdkApp::Screen());
  std::vector<std::string> texts;
  // Collects the text of every label on the panel, so the checks depend on what it says and not on
  // its layout.
  for (const Ref<Label>& label : SdkApp::Screen()->GetNode().GetAllInChildren<Label>()) texts.push_back(label->Text());
  EXPECT_THAT(texts, testing::Contains("Mediation test panel"));
  EXPECT_THAT(texts,
              testing::Contains("Banners: 0 ad units, 0 ready\nInterstitials: 1 ad units, 1 ready\nRewarded: 0 ad "
                                "units, 0 ready"));
  SdkApp::Screen()->Close();
  sdk.app.Step(2);
  EXPECT_FALSE(SdkApp::Screen());
  // Closing the panel, unlike closing a shown ad, leaves the loaded interstitial ready.
  EXPECT_TRUE(sdk.sdk.IsInterstitialReady("a"));
}

TEST(PrebidStandIn, AnswersEachBidOnceWithAResponseOrAnError) {
  TestApp app;
  PrebidStandIn sdk;
  std::vector<std::string> answers;
  const auto listeners = [&answers](std::string name) {
    return PrebidSdk::Listeners{.onSuccess = [&answers, name](const std::any&) { answers.push_back(name + " bid"); },
                                .onFailure = [&answers, name](const std::any&) { answers.push_back(name + " error"); }};
  };
  // This bid is made before Initialize, and its answer is an error. It is the first of the three
  // answers.
  sdk.RequestVideoBid("slot", {1080, 2400}, listeners("early"));
  sdk.Initialize("key");
  app.Step();
  EXPECT_TRUE(sdk.IsInitialized());
  sdk.RequestBannerBid("slot", {320, 50}, listeners("banner"));
  // An empty slot name is answered through onFailure. The list is compared as a whole, so a bid
  // answered twice or not at all would fail the test.
  sdk.RequestBannerBid("", {320, 50}, listeners("no slot"));
  app.Step(2);
  EXPECT_THAT(answers, ElementsAre("early error", "banner bid", "no slot error"));
}

}  // namespace
}  // namespace Glimmet::Platform
