// Consent on a platform whose system asks the player about tracking, and the rules that need no platform.

#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "engine/base/time/date_time.h"
#include "engine/base/types/type_registry.h"
#include "engine/net/url_opener.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/templates.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/base_assembly_locator.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_module.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/privacy/base_gdpr_manager.h"
#include "framework/privacy/base_native_consent.h"
#include "framework/privacy/default_gdpr_popup.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/native_consent_beggar.h"
#include "framework/privacy/native_consent_manager.h"
#include "framework/privacy/pre_att_content_size_fitter.h"
#include "framework/privacy/pre_att_empty_popup.h"
#include "framework/privacy/pre_att_native_popup.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/privacy/privacy_notice_manager.h"
#include "framework/privacy/tcf_manager.h"
#include "platform/analytics/analytics_stand_in.h"
#include "platform/remote_config/remote_config_stand_in.h"
#include "platform/sdk.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

using Core::Internal::BaseAssemblyLocator;
using Core::Internal::Initializer;
using testing::ElementsAre;
using testing::IsEmpty;
using Tools::NativeConsentBeggar;

/// The system's question, answered by the test.
struct Prompt {
  // Undecided at first, which PromptingConsent reports as a flow that is not completed. A test
  // plays the player's choice by writing here.
  AuthorizationStatus status = AuthorizationStatus::NotDetermined;
  // Kept from the question until the test calls it, so the question can stay open over many
  // frames. Writing `status` does not call it; a test that plays a full answer does both.
  Listener<AuthorizationStatus> answer;
  int asked = 0;
  int settingsOpened = 0;
};

// The tests count on a fresh value in each TestApp: the loop over pre-prompts below expects
// `asked` to be 1 in every turn, not 1, 2 and 3.
Slot<Prompt> prompt;

// Status and completion are both read from `prompt`, so they cannot disagree: the flow counts as
// completed as soon as the status is anything but NotDetermined.
class PromptingConsent final : public Internal::BaseNativeConsent {
 public:
  AuthorizationStatus GetAuthorizationStatus() const override { return prompt->status; }
  bool FlowCompleted() const override { return prompt->status != AuthorizationStatus::NotDetermined; }
  // Answers within the call, so no frame passes before the identifier arrives. The first test
  // finds "prompted" again in the store, which shows that it came through here.
  void GetAdIdAsync(AdIdCallback callback) override { callback("prompted", true, ""); }
  bool PromptRequired() const override { return true; }
  // Counts the question and keeps the callback without running it. A second question would replace
  // the first callback, which is one reason why the tests check the count.
  void NativeConsentOptIn(Listener<AuthorizationStatus> callback) override {
    ++prompt->asked;
    prompt->answer = std::move(callback);
  }
  void OpenSettings() override { ++prompt->settingsOpened; }
};

// One popup as the beggar asked for it. The test presses a button by calling `positive` or
// `negative`; nothing happens until it does.
struct Reminder {
  std::string title;
  Callback positive;
  Callback negative;
};

// In the order of showing, so front() is the first reminder and back() the latest. An entry stays
// after its button was pressed, and the size therefore counts all that were shown.
Slot<std::vector<Reminder>> reminders;

class RecordingBeggar final : public Tools::Internal::BaseNativeConsentBeggar {
 public:
  void ShowEnableTrackingPopup(const std::string& title, const std::string& /*message*/, Callback positiveCallback,
                               Callback negativeCallback) override {
    reminders->push_back({title, std::move(positiveCallback), std::move(negativeCallback)});
  }
};

// Replaces just the two services that would reach the system or show a popup; whatever else the
// locator names comes from the base class. It takes effect because the set-ups register it under
// the iOS locator's name and the settings give IOS as the platform.
class PromptingLocator final : public BaseAssemblyLocator {
 protected:
  Core::Internal::ServiceType<Internal::BaseNativeConsent> NativeConsent() const override {
    return Core::Internal::Implementation<PromptingConsent>();
  }
  Core::Internal::ServiceType<Tools::Internal::BaseNativeConsentBeggar> NativeConsentBeggar() const override {
    return Core::Internal::Implementation<RecordingBeggar>();
  }
};

/// An iPhone whose system asks, with the pre-prompts that `templates` name.
class PromptTest : public testing::Test {
 protected:
  // The closure owns the list, so the definition stays usable after the caller's argument is gone.
  static AppDefinition App(std::vector<std::string> templates) {
    return Core::CoreApp([templates = std::move(templates)] {
      TypeRegistry<BaseAssemblyLocator>::Register<PromptingLocator>("Vorn.Ostrel.Core.Internal.AssemblyLocatorIOS");
      Platform::Sdk<Platform::AnalyticsSdk>::Link<Platform::AnalyticsStandIn>();
      Platform::Sdk<Platform::RemoteConfigSdk>::Link<Platform::RemoteConfigStandIn>();
      Data::RegisterBackEnds();
      // This one carries a popup component and so can answer the pre-prompt. "Test.Plain" below is
      // a bare node that has none, for the case where a template exists but nobody can answer.
      Core::Templates::Register("Test.Empty", [](Node& parent) -> Node& {
        Node& node = parent.AddChild("Empty");
        node.Add<PreATTEmptyPopup>();
        return node;
      });
      Core::Templates::Register("Test.Plain", [](Node& parent) -> Node& { return parent.AddChild("Plain"); });
      Core::DeveloperData::Instance().PreATTPopupActive = true;
      // Emptied so that the names from `templates` are the only pre-prompts this set-up provides.
      Core::DeveloperData::Instance().CustomPreATTPopups.clear();
      Core::ResourceData::Instance().PreATTPopups = templates;
    });
  }

  /// The events that analytics has sent, of the kinds that `names` begin.
  static std::vector<std::string> Events(const std::vector<std::string_view>& names) {
    // An event is its name, a space and its parameters, so a beginning selects by name:
    // "tracking_" takes both tracking_enable_popup and tracking_popup_accepted. The order of
    // sending is kept, whatever the order of `names`.
    std::vector<std::string> events;
    for (const std::string& event : SdkEvents("analytics")) {
      if (std::ranges::any_of(names, [&](std::string_view name) { return event.starts_with(name); })) {
        events.push_back(event);
      }
    }
    return events;
  }
};

const Settings::Values kIPhone{{"app.platform", "IOS"}, {"device.region", "US"}};

TEST_F(PromptTest, ThePrePromptComesBeforeTheSystemsQuestionAndTheAnswerIsReportedWithIt) {
  TestApp app(App({"Test.Empty"}), kIPhone);
  // A single step is enough for the pre-prompt to come and go and for the system's question to
  // follow. The loader is still held, since the answer is outstanding.
  app.Step();
  EXPECT_EQ(prompt->asked, 1);
  EXPECT_TRUE(PrivacyManager::LoaderHoldRequired());

  // The status changes before the callback runs, so code that reads it during the callback already
  // sees the refusal.
  prompt->status = AuthorizationStatus::Denied;
  prompt->answer(AuthorizationStatus::Denied);
  PrivacyManager::AskConsent(false);
  app.Wait(6);
  // ElementsAre checks the order as well: the pre-prompt first, then the answer. Both name the
  // same popup, so the answer can be traced to the pre-prompt that led to it.
  EXPECT_THAT(Events({"att_status_changed", "pre_att_shown"}),
              ElementsAre(R"(pre_att_shown {"popupId":"Test.Empty"})",
                          R"(att_status_changed {"status":"Denied","popupId":"Test.Empty"})"));
  EXPECT_EQ(Store::GetString("OSK.LastIDFA"), "prompted");
  EXPECT_FALSE(PrivacyManager::LoaderHoldRequired());
  EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized()) << "a refusal needs no further consent";

  // The status is still Denied here, which is the condition for the settings to open.
  Internal::NativeConsentManager::OpenSettingsIfDeclined();
  EXPECT_EQ(prompt->settingsOpened, 1);
}

TEST_F(PromptTest, WithoutAPrePromptThatCanAnswerTheSystemAsksAtOnce) {
  // Three ways to have no usable pre-prompt: no names at all, an empty name, and a template
  // without a popup component. Each must lead to the question within the first step, or the player
  // would wait for an answer that nothing can give.
  for (const std::vector<std::string>& templates : std::vector<std::vector<std::string>>{{}, {""}, {"Test.Plain"}}) {
    SCOPED_TRACE(templates.empty() ? "none" : templates[0]);
    TestApp app(App(templates), kIPhone);
    app.Step();
    EXPECT_EQ(prompt->asked, 1);
  }
}

TEST_F(PromptTest, OnAnIPhoneTheConsentPanelPresetsItsTicksByTheTrackingAnswer) {
  const auto app = [] {
    return Core::CoreApp([] {
      TypeRegistry<BaseAssemblyLocator>::Register<PromptingLocator>("Vorn.Ostrel.Core.Internal.AssemblyLocatorIOS");
      // Built by hand with what the popup and the checks below use: three pages in the order of
      // their numbers, and the first tick.
      Core::Templates::Register("Test.Panel", [](Node& parent) -> Node& {
        Node& node = parent.AddChild("Panel");
        auto& popup = node.Add<DefaultGdprPopup>();
        for (const char* name : {"Ask", "LearnMore", "Choices"}) popup._pages.push_back(node.AddChild(name));
        popup._consentTick0 = node.AddChild("Tick0");
        return node;
      });
      Core::ResourceData::Instance().PrivacyPanel = "Test.Panel";
    });
  };
  // Only a refusal outside scene 0 clears the ticks. The same refusal in scene 0 leaves them set,
  // and so does permission in scene 1.
  for (const auto& [status, scene, ticked] : {std::tuple{AuthorizationStatus::Denied, 1, false},
                                              {AuthorizationStatus::Denied, 0, true},
                                              {AuthorizationStatus::Authorized, 1, true}}) {
    SCOPED_TRACE(fmt::format("{} in scene {}", status, scene));
    TestApp test(app(), kIPhone);
    // Set before the panel opens, because the ticks are preset from the status at that time.
    prompt->status = status;
    Scenes::Load(scene);
    test.Step(2);
    GdprManager::OpenPopup();
    test.Step(2);
    const auto& popup = GdprManager::PrivacyPanel()->Require<DefaultGdprPopup>();
    EXPECT_EQ(popup.Consent1() && popup.Consent2(), ticked);
    EXPECT_EQ(popup._consentTick0->IsActiveSelf(), ticked);
    // Mode and page follow the scene alone: scene 0 asks, another scene opens the settings page,
    // whatever the tracking answer was.
    EXPECT_EQ(popup.IsPrivacyMode(), scene != 0);
    EXPECT_EQ(popup.CurrentPage(), scene != 0 ? DefaultGdprPopup::kSettingsPage : DefaultGdprPopup::kAskPage);
  }
}

TEST(PreATTNativePopup, TakesItsLinkLabelFromBetweenTheFirstTwoMarks) {
  EXPECT_EQ(PreATTNativePopup::LinkLabelOf("Accept the #Privacy Policy# to play"), "Privacy Policy");
  EXPECT_EQ(PreATTNativePopup::LinkLabelOf("#a#b#c#"), "a");
  // One mark opens a label that nothing closes, so the result is empty, the same as for a text
  // without marks.
  EXPECT_EQ(PreATTNativePopup::LinkLabelOf("Accept the #Privacy Policy to play"), "");
  EXPECT_EQ(PreATTNativePopup::LinkLabelOf("No marks"), "");
}

TEST(PreATTContentSizeFitter, SpreadsTheHeightBeyondSixteenByNineOverTheRows) {
  // 16:9 at width 1080 is 1920 high, which leaves 480 of 2400. Of that 0.53 is shared out: 254.4
  // over 4 rows is 63.6, and with the base spacing of 15 it makes 78.6.
  EXPECT_NEAR(PreATTContentSizeFitter::SpacingFor({1080, 2400}, 4), 78.6f, 1e-3f);
  // 1600 is below 1920, so there is no height to share and the base spacing stays; it never
  // shrinks under 15 here.
  EXPECT_EQ(PreATTContentSizeFitter::SpacingFor({1080, 1600}, 4), 15);
  // Without rows there is nothing to divide by, and the base spacing comes back.
  EXPECT_EQ(PreATTContentSizeFitter::SpacingFor({1080, 2400}, 0), 15);
  // The screen is half of 1080 wide, so the share is divided by 0.5 to bring it to the layout's
  // scale. The excess is 1200 - 960 = 240, which gives 42.4 per row, 84.8 after scaling and 99.8
  // with the base.
  EXPECT_NEAR(PreATTContentSizeFitter::SpacingFor({540, 1200}, 3), 240 * 0.53f / 3 / 0.5f + 15, 1e-3f);
}

TEST(PrivacyNoticeManager, ABuildWithoutAdsShowsItsNoticeUntilClosedAndThenStartsTheServices) {
  TestApp app(Core::CoreApp([] {
    Core::Templates::Register("Test.Notice", [](Node& parent) -> Node& { return parent.AddChild("Notice"); });
    Core::ResourceData::Instance().PrivacyPopup = "Test.Notice";
    Core::ResourceData::Instance().AdsAvailable = false;
  }));
  app.Step();
  PrivacyManager::AskConsent(false);
  app.Wait(6);
  ASSERT_TRUE(PrivacyNoticeManager::InfoPopup());
  EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
  // Closing only ends the wait. The request notices it in a later frame, which is why two steps
  // follow before the services are expected to run.
  PrivacyNoticeManager::ClosePopup();
  app.Step(2);
  EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
  EXPECT_EQ(Store::GetInt(PrivacyNoticeManager::INFO_POPUP_SEEN_KEY), 1);

  // Once seen, only a forced request shows it; two of them share the one notice.
  EXPECT_FALSE(PrivacyNoticeManager::AskConsentAsync(false).IsRunning());
  // Both requests are started before the next step, so the second arrives while the first is still
  // waiting.
  const RoutineHandle first = PrivacyNoticeManager::AskConsentAsync(true);
  const RoutineHandle second = PrivacyNoticeManager::AskConsentAsync(true);
  app.Step();
  const Ref<Node> shown = PrivacyNoticeManager::InfoPopup();
  ASSERT_TRUE(shown);
  const std::vector<Ref<Node>> under = Core::Internal::UIElements::CanvasTransform().GetNode().Children();
  // Counts the nodes under the canvas rather than trusting InfoPopup(), which would give one node
  // even if two had been made. The check for an empty reference comes first because Name() needs a
  // node.
  EXPECT_EQ(std::ranges::count_if(under, [](const Ref<Node>& node) { return node && node->Name() == "Notice"; }), 1);

  // Taken away by other means, it ends both waits, but is not counted as seen.
  PrivacyNoticeManager::SetInfoPopupSeen(false);
  // The seen flag was cleared just before, since the earlier ClosePopup had set it. Otherwise the
  // last check would read that old mark and prove nothing about this ending.
  shown->Destroy();
  app.Step(2);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(second.IsRunning());
  EXPECT_FALSE(PrivacyNoticeManager::InfoPopupSeen());

  // Without ads, a revisit has only the privacy policy to show, whatever was answered before.
  Store::SetInt(TCFManager::SHOW_COUNT_KEY, 1);
  // The stored count says that the consent form was shown before. Even so, the only thing opened
  // is the policy's address.
  PrivacyManager::AskConsent(true);
  app.Step(2);
  EXPECT_THAT(UrlOpener::Opened(), ElementsAre(Core::OstrelData::Instance().PrivacyPolicy));
}

class ReminderTest : public PromptTest {
 protected:
  // Puts the rule where it overrides the parameter that the beggar reads. The tests call it before
  // NativeConsentBeggar::Init.
  static void Rule(std::string_view json) {
    Admin::SuperUser::ModifiedParametersDict()[std::string(NativeConsentBeggar::POPUP_PARAM_KEY)] = std::string(json);
  }
  // Raises the dismissal alone, with no ad behind it. A test that needs a number of shown
  // interstitials writes that number to the store itself.
  static void DismissInterstitial() { Monetization::AdCallbacks::Lists().OnInterstitialAdDismissed.Raise(); }
};

TEST_F(ReminderTest, ComesAfterAnInterstitialByTheRuleAndReportsOneAcceptanceOnce) {
  TestApp app(App({"Test.Empty"}), kIPhone);
  app.Step();
  prompt->status = AuthorizationStatus::Denied;
  prompt->answer(AuthorizationStatus::Denied);
  // From level 0 up to but not including 10, with no ads needed first, and at least two levels
  // between reminders.
  Rule(R"({"start_level":0,"start_inter_count":0,"interval":2,"stop_level":10})");
  NativeConsentBeggar::Init();

  Core::UserData::SetProgress(2);
  DismissInterstitial();
  // The first dismissal reminded at level 2 and recorded that level, so this one is 0 levels later
  // and the interval of 2 refuses it. At level 4 below the distance is 4 - 2 = 2, and a reminder
  // comes again.
  DismissInterstitial();
  ASSERT_EQ(reminders->size(), 1u) << "the interval holds the second back";
  EXPECT_EQ(reminders->front().title, "ALLOW TRACKING");
  reminders->front().negative();
  Core::UserData::SetProgress(4);
  DismissInterstitial();
  ASSERT_EQ(reminders->size(), 2u);

  // Accepting sends the player to the settings. The pause reason is set before the app goes away,
  // so that the coming pause is known to be of the app's own making.
  reminders->back().positive();
  EXPECT_EQ(Core::AppPauseTracker::PauseReason(), Core::PauseReason::SettingsOpened);
  // The player allows tracking while in the settings. No callback reports this, so the status has
  // to be read again on return.
  prompt->status = AuthorizationStatus::Authorized;
  app.StayAway(5);
  app.Step(10);
  EXPECT_EQ(Core::AppPauseTracker::PauseReason(), Core::PauseReason::None) << "back from the settings";
  // Status 0 is a reminder shown, -1 a refusal and 1 an acceptance of it: shown and refused at
  // level 2, shown and accepted at level 4. The acceptance of tracking itself follows once, after
  // the return.
  EXPECT_THAT(Events({"tracking_"}),
              ElementsAre(R"(tracking_enable_popup {"status":"0"})", R"(tracking_enable_popup {"status":"-1"})",
                          R"(tracking_enable_popup {"status":"0"})", R"(tracking_enable_popup {"status":"1"})",
                          "tracking_popup_accepted {}"));
  EXPECT_EQ(Store::GetInt(NativeConsentBeggar::EVENT_SENT_KEY), 1);
  DismissInterstitial();
  EXPECT_EQ(reminders->size(), 2u);

  // Stands for another start with the same store. The flag under EVENT_SENT_KEY is already 1, so
  // the acceptance is not sent again.
  NativeConsentBeggar::Init();
  app.Step(10);
  EXPECT_EQ(Events({"tracking_popup_accepted"}).size(), 1u);
}

// A rule and the stored state it meets: the player's level, the interstitials shown so far and the
// level of the last reminder. `reminds` tells whether the next dismissal brings a popup.
struct RuleCase {
  const char* rule;
  int progress;
  int interstitials;
  int lastLevel;
  bool reminds;
};

TEST_F(ReminderTest, RemindsOnlyWithinEachBoundOfTheRule) {
  // The start is inclusive and the stop exclusive: level 4 is too early, 5 reminds and 10 is
  // already too late.
  constexpr const char* kFromLevel5 = R"({"start_level":5,"start_inter_count":0,"interval":0,"stop_level":10})";
  constexpr const char* kAfterTwoAds = R"({"start_level":0,"start_inter_count":2,"interval":0,"stop_level":10})";
  // Counts from the last reminder at level 10: 14 is four levels on and refused, 15 is five and
  // reminds.
  constexpr const char* kEveryFifth = R"({"start_level":0,"start_inter_count":0,"interval":5,"stop_level":20})";
  // A stop of -1 does not mean without limit. Level 0 is not below -1, so this rule never reminds.
  constexpr const char* kNoStop = R"({"start_level":0,"start_inter_count":0,"interval":0,"stop_level":-1})";
  for (const RuleCase& rule : {RuleCase{kFromLevel5, 4, 0, 0, false},
                               {kFromLevel5, 5, 0, 0, true},
                               {kFromLevel5, 10, 0, 0, false},
                               {kAfterTwoAds, 3, 1, 0, false},
                               {kAfterTwoAds, 3, 2, 0, true},
                               {kEveryFifth, 14, 0, 10, false},
                               {kEveryFifth, 15, 0, 10, true},
                               {kNoStop, 0, 0, 0, false}}) {
    SCOPED_TRACE(fmt::format("{} at level {} after {} ads", rule.rule, rule.progress, rule.interstitials));
    // A new app for each case, so that levels, counts and reminders of one case do not reach the
    // next.
    TestApp app(App({"Test.Empty"}), kIPhone);
    app.Step();
    // The callback is left alone: the beggar goes by the status, not by an answer having been
    // delivered.
    prompt->status = AuthorizationStatus::Denied;
    Rule(rule.rule);
    Store::SetInt("OSK.Progress", rule.progress);
    Store::SetInt("OSK.ImpressionCount.Inter", rule.interstitials);
    Store::SetInt(NativeConsentBeggar::LAST_POPUP_LEVEL_KEY, rule.lastLevel);
    NativeConsentBeggar::Init();
    DismissInterstitial();
    EXPECT_EQ(reminders->size(), rule.reminds ? 1u : 0u);
  }
}

TEST_F(ReminderTest, AStartWithTrackingAllowedReportsAnAcceptanceOnlyAfterAReminder) {
  TestApp app(App({"Test.Empty"}), kIPhone);
  app.Step();
  prompt->status = AuthorizationStatus::Authorized;
  NativeConsentBeggar::Init();
  // Tracking is allowed, but no reminder was ever shown, so the permission is not the beggar's
  // doing and is not reported.
  EXPECT_THAT(Events({"tracking_popup_accepted"}), IsEmpty());

  Store::SetInt(NativeConsentBeggar::POPUP_SHOWN_KEY, 1);
  // Twice on purpose: the first call reports and sets the flag, and the second must find the flag
  // and stay silent.
  NativeConsentBeggar::Init();
  NativeConsentBeggar::Init();
  EXPECT_THAT(Events({"tracking_popup_accepted"}), ElementsAre("tracking_popup_accepted {}"));
  EXPECT_EQ(Store::GetInt(NativeConsentBeggar::EVENT_SENT_KEY), 1);
}

TEST_F(PromptTest, AnArcadeBuildDoesNotHoldTheLoadingScreenForTheQuestion) {
  TestApp app(
      Core::CoreApp([] {
        TypeRegistry<BaseAssemblyLocator>::Register<PromptingLocator>("Vorn.Ostrel.Core.Internal.AssemblyLocatorIOS");
        Core::ResourceData::Instance().BuildStore = Core::Store::Arcade;
      }),
      kIPhone);
  app.Step();
  // Still unanswered, so the released hold below comes from the store of the build and not from a
  // completed question.
  EXPECT_EQ(Internal::NativeConsentManager::GetAuthorizationStatus(), AuthorizationStatus::NotDetermined);
  EXPECT_FALSE(Internal::NativeConsentManager::LoaderHoldRequired());
}

TEST(GdprManager, AppliesInItsCountriesByTheirExactCodeAndInCaliforniaAlone) {
  const Internal::BaseGdprManager rules;
  // The comparison is by exact case, so "de" is not Germany. "CA" counts only as a region of the
  // US; as a country it is Canada, where the rules do not apply.
  for (const auto& [country, region, applies] : {std::tuple{"DE", "", true},
                                                 {"BR", "", true},
                                                 {"UK", "", true},
                                                 {"de", "", false},
                                                 {"US", "CA", true},
                                                 {"US", "NY", false},
                                                 {"CA", "", false},
                                                 {"TR", "", false}}) {
    SCOPED_TRACE(fmt::format("{} {}", country, region));
    EXPECT_EQ(rules.IsGDPRApplicable({.CountryCode = country, .Region = region}), applies);
  }
}

TEST(GdprManager, HoldsTheLoadingScreenWhileLookingUpACountryThatItDoesNotKnowFromThisMonth) {
  struct Case {
    const char* name;
    Backend::Fault fault;
    // Age of the stored country in days; nullopt means that none is stored.
    std::optional<int> storedDaysAgo;
    bool holds;
  };
  // A silent server keeps the look-up running, while a 500 ends it. The ten-day-old country is
  // looked up again too, but is recent enough to go on with. After a failure nothing is left to
  // wait for, so the loader goes on without a country.
  for (const Case& test : {Case{"unknown and asked", Backend::Fault::Silent(), std::nullopt, true},
                           {"ten days old and asked", Backend::Fault::Silent(), 10, false},
                           {"unknown, and the look-up failed", Backend::Fault::Status(500), std::nullopt, false}}) {
    SCOPED_TRACE(test.name);
    Settings::Values settings{{"backend.geolocation.country", "BR"}};
    SimulatedClock backendClock;
    Backend::LocalBackend backend(backendClock, settings);
    // Writes the local server's addresses into the settings, so it must come before the app
    // receives them. The fault below has to be in place by then too, or the look-up of the first
    // step would be answered normally.
    backend.FillEmptyAddresses(settings);
    backend.Server().SetFault(Backend::LocalBackend::kGeolocationRoute, test.fault);
    TestApp app(Core::CoreApp([days = test.storedDaysAgo] {
                  if (!days) return;
                  Store::SetString("OSK.LatestConfidentGeoLocation", "BR");
                  // The time is stored as the decimal text of its binary form. A negative number
                  // of days moves it into the past.
                  Store::SetString("OSK.GeoLocationRefresh",
                                   std::to_string(DateTime::Now().AddDays(-*days).ToBinary()));
                }),
                settings);
    app.Step();
    EXPECT_EQ(Tools::GeoLocation::IsRequesting(), test.fault.kind == Backend::Fault::Kind::Silent);
    EXPECT_EQ(GdprManager::LoaderHoldRequired(), test.holds);
  }
}

TEST(PrivacyManager, AFirstRequestWaitsAFrameOnlyWithinTheFirstSeconds) {
  // Frames that each request took, by the second at which it was made. The same literals serve as
  // keys in the loop and in the last check, so comparing doubles exactly finds them.
  std::map<double, int> frames;
  for (const double after : {1.0, 6.0}) {
    SCOPED_TRACE(after);
    // A country found this week, where no consent applies: no hold waits for anything.
    TestApp app(Core::CoreApp([] {
      Store::SetString("OSK.LatestConfidentGeoLocation", "TR");
      Store::SetString("OSK.GeoLocationRefresh", std::to_string(DateTime::Now().ToBinary()));
    }));
    app.Wait(after);
    ASSERT_FALSE(PrivacyManager::LoaderHoldRequired());
    ASSERT_FALSE(Initializer::PostPrivacySystemsInitialized());
    const RoutineHandle request = PrivacyManager::AskConsentAsync(false);
    // Counts the steps up to the end of the request. The limit of 60 turns a request that never
    // ends into a failed check instead of an endless test.
    for (; request.IsRunning() && frames[after] < 60; ++frames[after]) app.Step();
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
  }
  // Compares the two counts with each other and not with fixed numbers, so the test holds however
  // many frames the rest of the request takes.
  EXPECT_EQ(frames[1.0], frames[6.0] + 1);
}

TEST_F(ReminderTest, TheDefaultRuleNeverReminds) {
  TestApp app(App({"Test.Empty"}), kIPhone);
  app.Step();
  // A refusal and a dismissal, as in the tests that do remind, but with no rule set: the beggar
  // stays silent until a rule turns it on.
  prompt->status = AuthorizationStatus::Denied;
  NativeConsentBeggar::Init();
  DismissInterstitial();
  EXPECT_THAT(*reminders, IsEmpty());
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Privacy
