/*
 * Drives a banner controller over a scripted SDK and checks the strip at the bottom of the screen
 * that makes room for it. The controller creates, loads, hides and destroys the banner, while the
 * strip keeps the space, reports its heights to listeners and may wear a background or a penalty
 * skin. The game's wishes to hide or destroy the banner are held apart from the controller, so
 * they outlive it. Time and network are moved by the tests, and a change of either shows only
 * after a wait.
 */
#include <optional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/data_app.h"
#include "framework/monetization/ads/banner/banner_placeholders.h"
#include "framework/monetization/ads/banner/base_banner_controller.h"
#include "framework/monetization/fake_ad_sdk.h"
#include "framework/monetization/penalty/penalty_manager.h"
#include "framework/monetization/penalty/penalty_skin.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using Admin::SuperUser;
using testing::ElementsAre;
using testing::Pair;

/// The framework with one banner controller made under the given banner record.
struct BannerApp {
  // The order matters: templates before the launch, the record before Refresh reads it, and the
  // listener before the controller, so that its first report is heard.
  explicit BannerApp(const std::string& record = "{}") {
    app.beforeLaunch = [] { BottomArea::RegisterTemplates(); };
    app.Start();
    SuperUser::ModifiedParametersDict()["OSK_banner_config"] = record;
    BannerConfig::Refresh();
    BottomArea::AddPersistentListener([this](float safe, float banner) { heard.emplace_back(safe, banner); });
    banner.emplace();
  }
  // Deactivation reports to the listener, which writes to `heard`; in the destructor's body that
  // list still exists.
  ~BannerApp() {
    if (banner) banner->Deactivate();
  }

  // The controller notices a change of network only after some time, which the wait gives it.
  void SetOnline(bool online) {
    Network::SetReachable(online);
    app->Wait(6);
  }

  DataApp app;
  // Optional, because the controller may only be made once the app runs and the record has been
  // read.
  std::optional<ScriptedBanner> banner;
  std::vector<std::pair<float, float>> heard;
};

/// Whether the strip shows its own background, rather than what lies beneath it.
bool BackdropShown() {
  // Inactive nodes are searched too, as a hidden strip would otherwise not be found. A missing
  // strip counts as no backdrop.
  const Ref<SafeArea> safeArea =
      Core::Internal::UIElements::CanvasTransform().GetNode().GetInChildren<SafeArea>(Inactive::Include);
  return safeArea && safeArea->GetNode().IsActiveSelf() && safeArea->_backdrop->IsActiveSelf();
}

/// Drives loading itself, so that the timers of the controller show.
constexpr const char* kManualFlow = R"({"timer": 20})";

TEST(BannerController, StaysHiddenUntilTheGameAsksAndKeepsItsStripMeanwhile) {
  BannerApp strip;
  strip.banner->Initialize();
  EXPECT_TRUE(strip.banner->created);
  EXPECT_TRUE(BottomArea::IsActive());
  // A phone banner is 320 x 48 and spans the width; a hidden banner still keeps its strip.
  const float share = 48.0f / 320 * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  // On a screen of 1080 by 1920, say, the banner is 0.15 * 1080 = 162 high, which is a share of
  // about 0.084.
  EXPECT_NEAR(BottomArea::RelativeSafeHeight(), share, 0.002f);
  // The first number is the room kept free, the second the height of the visible banner, which is
  // 0 while it is hidden.
  EXPECT_THAT(strip.heard, ElementsAre(Pair(BottomArea::RelativeSafeHeight(), 0)));

  // A finished load alone shows nothing: the game has not asked yet.
  strip.banner->Load();
  EXPECT_FALSE(strip.banner->visible);
  EXPECT_FALSE(strip.banner->OnScreen());
  EXPECT_FALSE(BackdropShown());
  strip.banner->Show();
  EXPECT_TRUE(strip.banner->visible);
  EXPECT_TRUE(BackdropShown());
  EXPECT_NEAR(BottomArea::RelativeBannerHeight(), share, 0.002f);
  strip.banner->Hide();
  EXPECT_FALSE(strip.banner->visible);
  // Being on screen is not the same as being visible: after the first Show it stays true through a
  // Hide.
  EXPECT_TRUE(strip.banner->OnScreen());
  EXPECT_FALSE(BackdropShown());
  EXPECT_NEAR(BottomArea::RelativeSafeHeight(), share, 0.002f);
  EXPECT_FALSE(BannerPlaceholder::wishes->ManualDestroy);
  EXPECT_TRUE(BannerPlaceholder::wishes->ManualHide);
}

TEST(BannerController, LosingTheNetworkDestroysTheBannerButKeepsTheStrip) {
  BannerApp strip;
  // Asked for before the controller is initialized, the wish is remembered, so the first load
  // shows the banner at once.
  strip.banner->Show();
  strip.banner->Initialize();
  strip.banner->Load();
  ASSERT_TRUE(strip.banner->visible);

  strip.SetOnline(false);
  EXPECT_FALSE(strip.banner->created);
  EXPECT_FALSE(strip.banner->OnScreen());
  EXPECT_TRUE(BottomArea::IsActive());
  // The banner that went with the network is not shown again until a new one has loaded.
  strip.banner->Hide();
  strip.banner->Show();
  EXPECT_FALSE(strip.banner->visible);

  strip.SetOnline(true);
  EXPECT_TRUE(strip.banner->created);
  strip.banner->Load();
  // The Show made while offline still stands, so the new banner appears as soon as it has loaded.
  EXPECT_TRUE(strip.banner->visible);
}

TEST(BannerController, DeactivationTakesTheStripAwayAndRemembersTheGamesWishes) {
  BannerApp strip;
  strip.banner->Initialize();
  strip.banner->Show();
  strip.banner->Deactivate();

  EXPECT_FALSE(strip.banner->created);
  EXPECT_FALSE(BottomArea::IsActive());
  EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0);
  EXPECT_EQ(strip.heard.back(), std::make_pair(0.0f, 0.0f));
  // Deactivation is not a wish of the game, so the earlier Show remains in force.
  EXPECT_FALSE(BannerPlaceholder::wishes->ManualHide);

  // A banner the game has destroyed stays away when the controller is activated; only the explicit
  // Create below brings it back.
  BannerPlaceholder::wishes->ManualDestroy = true;
  strip.banner->Activate();
  EXPECT_FALSE(strip.banner->created);
  EXPECT_EQ(BannerBlockerText(strip.banner->Blockers()), "ManualDestroy");
  strip.banner->Create();
  EXPECT_TRUE(strip.banner->created);
  // Three reports fit the strip coming, going and coming back, which leaves none for the blocked
  // Activate.
  EXPECT_EQ(strip.heard.size(), 3);
}

TEST(BannerController, WhileTheFlowDrivesLoadingItRefreshesAndRetriesOnItsOwnClock) {
  BannerApp strip(kManualFlow);
  SuperUser::ModifiedParametersDict()["OSK_flow_banner"] = R"({"floor_factors": [0.8, 0.5]})";
  strip.banner->Show();
  strip.banner->Initialize();
  ASSERT_TRUE(strip.banner->manualFlow);
  EXPECT_EQ(strip.banner->refreshRate, 20);

  std::vector<int> waited;
  // Notes how many whole seconds pass until the next request. The bound of 200 lets a request that
  // never comes end as a wrong number instead of an endless loop.
  const auto waitForRequest = [&] {
    const int requests = strip.banner->sdk.requests;
    int seconds = 0;
    while (strip.banner->sdk.requests == requests && seconds < 200) strip.app->Wait(1), ++seconds;
    waited.push_back(seconds);
  };
  strip.banner->Load();
  waitForRequest();
  for (int failure = 0; failure < 3; ++failure) {
    strip.banner->FailToLoad();
    waitForRequest();
  }
  // The first is the refresh after a good load, 20 as in the record. The retries after failures
  // come at 7, 9 and 13, so the gap grows by 2 and then by 4.
  EXPECT_THAT(waited, ElementsAre(20, 7, 9, 13));

  // A hidden banner puts its refresh off until it shows again.
  strip.banner->Hide();
  strip.banner->Load();
  const int requests = strip.banner->sdk.requests;
  // Longer than the 20 seconds of the timer, so a refresh that was not put off would show as
  // another request.
  strip.app->Wait(30);
  EXPECT_EQ(strip.banner->sdk.requests, requests);
  EXPECT_FALSE(strip.banner->visible);
  strip.banner->Show();
  // Just past one period, so exactly one refresh is due after the banner is shown again.
  strip.app->Wait(21);
  EXPECT_EQ(strip.banner->sdk.requests, requests + 1);
}

TEST(BannerController, AClickLoadsAFreshBannerEvenWhileTheSdkRefreshesByItself) {
  BannerApp strip(R"({"refresh_on_click": true})");
  strip.banner->Show();
  strip.banner->Initialize();
  strip.banner->Load();
  ASSERT_FALSE(strip.banner->manualFlow);
  const int requests = strip.banner->sdk.requests;
  strip.banner->Click();
  // The click asks for a new banner at once and does not switch the controller over to driving its
  // own refreshes.
  EXPECT_EQ(strip.banner->sdk.requests, requests + 1);
  EXPECT_FALSE(strip.banner->manualFlow);
  // The SDK refreshes by itself, so nothing is scheduled.
  strip.banner->Load();
  strip.app->Wait(30);
  EXPECT_EQ(strip.banner->sdk.requests, requests + 1);
}

TEST(BottomArea, ShowsItsCloseButtonWhileAnyoneListens) {
  // Before the strip, which still speaks to its listeners as it goes.
  std::vector<std::pair<float, float>> plain;
  int presses = 0;
  BannerApp strip;
  strip.banner->Initialize();
  const Ref<BannerCloseButton> close =
      Core::Internal::UIElements::CanvasTransform().GetNode().GetInChildren<BannerCloseButton>(Inactive::Include);
  ASSERT_TRUE(close);
  EXPECT_FALSE(close->GetNode().IsActiveSelf());
  // Kept in a variable because the same listener has to be handed over again for its removal.
  const Listener<> listener = [&] { ++presses; };
  BottomArea::AddCloseButtonListener(listener);
  EXPECT_TRUE(close->GetNode().IsActiveSelf());
  close->area->PressClose();
  BottomArea::RemoveCloseButtonListener(listener);
  EXPECT_FALSE(close->GetNode().IsActiveSelf());
  EXPECT_EQ(presses, 1);

  BottomArea::AddListener([&](float safe, float banner) { plain.emplace_back(safe, banner); });
  BottomArea::TriggerVisibilityChanged();
  // The trigger reaches the plain listener alone. The persistent one still has just its single
  // report from Initialize.
  EXPECT_THAT(plain, ElementsAre(Pair(0, 0)));
  EXPECT_EQ(strip.heard.size(), 1);
}

TEST(BottomArea, TheStripWearsThePenaltySkinThatTheConfigurationAllows) {
  const struct {
    const char* background;
    Tools::Penalty status;
    const char* skin;
  } cases[] = {
      {R"({"soft_penalty": true})", Tools::Penalty::Yellow, "SoftBanner"},
      {R"({"hard_penalty": true})", Tools::Penalty::Yellow, ""},
      {R"({"soft_penalty": true, "hard_penalty": true})", Tools::Penalty::Red, "HardBanner"},
      {R"({"soft_penalty": true})", Tools::Penalty::Black, "SoftBanner"},
      {R"({"soft_penalty": true, "hard_penalty": true})", Tools::Penalty::Green, ""},
  };
  // Yellow takes the soft skin only, Red the hard one when both are allowed. Black makes do with
  // the soft skin where the hard one is not allowed, and Green wears none.
  for (const auto& rule : cases) {
    // Doubled braces come out of the formatting as single ones, so the record reads {"background":
    // {...}}.
    BannerApp strip(fmt::format(R"({{"background": {}}})", rule.background));
    strip.banner->Initialize();
    // The skin is worn only while the network is away; the end of the loop checks that it comes
    // off again.
    strip.SetOnline(false);
    Tools::PenaltyManager::ForcePenaltyStatus(rule.status);
    const Ref<Tools::PenaltySkin> skin =
        Core::Internal::UIElements::CanvasTransform().GetNode().GetInChildren<Tools::PenaltySkin>(Inactive::Include);
    ASSERT_TRUE(skin);
    std::string shown;
    // Exactly one of the two looks is expected under an active skin, so anything but the soft one
    // is read as the hard one.
    if (skin->GetNode().IsActiveSelf()) shown = skin->_softBanner->IsActiveSelf() ? "SoftBanner" : "HardBanner";
    EXPECT_EQ(shown, rule.skin) << rule.background << " " << static_cast<int>(rule.status);
    // The banner is hidden: the strip has a background of its own only under a skin.
    EXPECT_EQ(BackdropShown(), !shown.empty());
    strip.SetOnline(true);
    EXPECT_FALSE(skin->GetNode().IsActiveSelf());
  }
}

TEST(BottomArea, TakesANativeStripOnlyWhereItsHeightCanBeAboveNothing) {
  // Type 1 needs a height above 0, while type 4 is accepted even with 0. A record without a type,
  // or with type 7, is refused whatever its height.
  const std::pair<const char*, bool> cases[] = {
      {R"({"height": 90})", false},
      {R"({"height": 0, "heightType": 1})", false},
      {R"({"height": 90, "heightType": 1})", true},
      {R"({"height": 0.05, "heightType": 3})", true},
      {R"({"height": 0, "heightType": 4})", true},
      {R"({"height": 90, "heightType": 7})", false},
  };
  BannerApp strip;
  for (const auto& [blocker, taken] : cases) {
    SuperUser::ModifiedParametersDict()["OSK_banner_config"] = fmt::format(R"({{"blocker": {}}})", blocker);
    BannerConfig::Refresh();
    // A new area is made for each record, after Refresh, so that no result is carried over from
    // the case before.
    EXPECT_EQ(BlockedArea().HasBlocker(), taken) << blocker;
  }
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
