// The first start's consent in each kind of country, what is kept of the answer, and the way back to it from the
// settings, played through the game.

#include <gmock/gmock.h>

#include "engine/base/engine_log.h"
#include "engine/net/url_opener.h"
#include "engine/store/store.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/privacy/tcf_manager.h"
#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

using Core::Internal::Initializer;
using Glimmet::Store;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The player's country, as the address look-up and the device both give it.
std::vector<std::string> In(std::string_view country, std::vector<std::string> more = {}) {
  // The country goes after the test's own settings, and Player puts its defaults in front of them
  // all, so In("DE") ends with DE for both sources.
  more.push_back(fmt::format("device.region={}", country));
  more.push_back(fmt::format("backend.geolocation.country={}", country));
  return more;
}

/// How long the loading screen may wait: the consent flow's five seconds after start-up, and its last frames.
constexpr double kMostLoadingSeconds = 6.5;

/// The first consent request has ended and released the services that need it.
void ExpectConsentWithin(Player& player, double seconds) {
  // Counts 60 frames to a second: 3 seconds allow 180 frames, and 6.5 allow 390. The loop ends
  // early once the services are released.
  for (int frame = 0; frame < seconds * 60 && !Initializer::PostPrivacySystemsInitialized(); ++frame) {
    player.Do("step 1");
  }
  EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
}

// The seconds bound only the consent; reaching the level afterwards has the driver's own limit.
void ExpectPlayWithin(Player& player, double seconds) {
  ExpectConsentWithin(player, seconds);
  player.Do("until status Gameplay");
}

/// A player past the first levels, who gives the first start's answer with `button` once the request shows it.
Player AtTheMainMenu(std::vector<std::string> settings, std::string_view button) {
  // The first frame sets up the install and must come before the level is stored. With 3 stored,
  // the game leads to the main menu and not straight into the first level.
  Player player(std::move(settings));
  player.Do("step 1");
  Pexo::UserData::RegularLevel.Set(3);
  player.Do(fmt::format("until button {} 5", button)).Wait(1).Press(button).Do("until status MainMenu");
  return player;
}

// Besides showing no question, the start must leave no trace of one: the status stays Unknown, no
// privacy string is stored and no consent event is sent.
TEST(Consent, AFirstStartInTheUnitedStatesAsksNothingAndKeepsTheAdvertisingId) {
  Player player(In("US"));
  ExpectPlayWithin(player, 3);
  EXPECT_FALSE(player.IsOffered("PrivacyAccept") || player.IsOffered("ConsentAgree"));
  // The text form of a UUID has 36 characters, 32 hex digits and 4 hyphens.
  EXPECT_EQ(Store::GetString("OSK.LastIDFA").size(), 36u);
  EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Unknown);
  EXPECT_FALSE(Store::HasKey("IABUSPrivacy_String"));
  EXPECT_EQ(TCFManager::Status(), TCFStatus::NotNeeded);
  EXPECT_THAT(SdkEvents("analytics", "tcf_status"), IsEmpty());
  EXPECT_THAT(SdkEvents("analytics", "att_status_changed"), IsEmpty());
}

// In both cases the id comes back empty, and the stored one must not be overwritten by it. The
// cases differ in whether the log has a line about the fetch.
TEST(Consent, AnIdKeptBackOrNotToBeHadLeavesTheIdOfAnEarlierRun) {
  // Limited tracking answers nothing at all; a failing call is logged with its reason.
  for (const auto& [setting, logged] :
       {std::pair{"sdk.java.limit_ad_tracking=true", false},
        std::pair{"sdk.java.fail=com.google.android.gms.ads.identifier.AdvertisingIdClient", true}}) {
    SCOPED_TRACE(setting);
    Player player(In("US", {setting, "app.debug=true"}));
    std::vector<std::string> log;
    EngineLog::AddSink([&](const LogMessage& message) { log.push_back(message.text); });
    // Putting a value runs no frame, so the game finds it in the store when it starts.
    player.Do("put OSK.LastIDFA \"earlier\"");
    ExpectPlayWithin(player, 3);
    EXPECT_EQ(Store::GetString("OSK.LastIDFA"), "earlier");
    const auto fetched = std::ranges::find_if(log, [](const std::string& line) {
      // The text searched for stops at the opening quote of the error, so the line is found
      // whatever the reason says.
      return line.find("Advertising ID fetch: advertisingId: \"\" | trackingEnabled: False | errorMsg: \"") !=
             std::string::npos;
    });
    EXPECT_EQ(fetched != log.end(), logged);
    // The check above does not stop the test, so the iterator is tested again before it is read.
    // An empty error text would mean that the reason was lost.
    if (logged && fetched != log.end()) EXPECT_THAT(*fetched, Not(HasSubstr(R"(errorMsg: "")")));
  }
}

// Three starts on one device: the first refuses, the second is asked again and accepts, and the
// third is not asked.
TEST(Consent, InBrazilTheOwnPanelAsksAndAsksARefuserAgainOnTheNextStart) {
  Player player(In("BR"));
  player.Do("until button PrivacyAccept 5");
  // While the panel is open, the services that depend on the answer must still be held back.
  EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
  EXPECT_THAT(SdkEvents("analytics", "gdpr_status"), ElementsAre(R"(gdpr_status {"status":0})"));
  // Switching both consents off and saving refuses.
  player.Press("PrivacyManage").Press("PrivacyConsentAll").Press("PrivacySave");
  ExpectPlayWithin(player, 3);
  EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Denied);
  // The third letter, the opt-out of sale, is Y after the refusal and N after the consent below.
  EXPECT_EQ(Store::GetString("IABUSPrivacy_String"), "1NYN");

  player.Restart().Do("until button PrivacyAccept 5").Press("PrivacyAccept");
  ExpectPlayWithin(player, 3);
  EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
  EXPECT_EQ(Store::GetString("IABUSPrivacy_String"), "1YNN");

  player.Restart();
  ExpectPlayWithin(player, kMostLoadingSeconds);
  EXPECT_FALSE(player.IsOffered("PrivacyAccept"));
}

// One way through the own panel, from its first page to the status stored at the end.
struct PanelPath {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<std::string> presses;
  ConsentStatus stored;
};

class OwnPanel : public testing::TestWithParam<PanelPath> {};

TEST_P(OwnPanel, StoresWhatItsTicksShowWhenSaved) {
  Player player(In("BR"));
  player.Do("until button PrivacyAccept 5");
  // Press waits until its button is offered, so a path that leads to another page than expected
  // throws here.
  for (const std::string& button : GetParam().presses) player.Press(button);
  ExpectPlayWithin(player, 3);
  EXPECT_EQ(GdprManager::GetStatus(), GetParam().stored);
}

// Both consents start switched on. In the first case one press turns the ads off and leaves the
// other on, which still counts as consent; only with both off is the answer stored as Denied. The
// last case refuses without touching the switches.
INSTANTIATE_TEST_SUITE_P(
    Consent, OwnPanel,
    testing::Values(
        PanelPath{"OneTickOfTwo", {"PrivacyManage", "PrivacyConsentAds", "PrivacySave"}, ConsentStatus::Consented},
        // With either consent on, the row of both switches both off.
        PanelPath{"BothAfterOneTick",
                  {"PrivacyManage", "PrivacyConsentAds", "PrivacyConsentAll", "PrivacySave"},
                  ConsentStatus::Denied},
        // Supporting the game switches both back on and leads to the first page.
        PanelPath{"SupportAfterRefusingBoth",
                  {"PrivacyManage", "PrivacyConsentAll", "PrivacyBack", "PrivacyLearnMore", "PrivacySupport",
                   "PrivacyManage", "PrivacySave"},
                  ConsentStatus::Consented},
        PanelPath{"TheRefusalPage", {"PrivacyLearnMore", "PrivacyRefuse"}, ConsentStatus::Denied}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Consent, APlatformNamedOtherwiseThanExactlyGivesWayToTheOwnPanel) {
  // The remote value of an earlier run's fetch, in another case than the platform's name.
  Player player(In("DE"));
  // The raw string keeps the backslash escape as it is, so the command's own parser turns it into
  // the character between key and value. It is stored before the first frame, as if fetched by an
  // earlier run.
  player.Do(R"(put OSK.RemoteConfig.LastFetched "OSK_consent_manager\u222BDidomi")");
  player.Do("until button PrivacyAccept 5");
  EXPECT_EQ(TCFManager::Status(), TCFStatus::NotNeeded);
  EXPECT_FALSE(player.IsOffered("ConsentAgree"));
  // The status alone would not show whether the platform had been started in vain.
  EXPECT_THAT(SdkCalls("consent", "initialize"), IsEmpty());
}

// Opened from the settings, the panel skips its first page, which is why PrivacyBack is offered
// and PrivacyAccept is not. Leaving by it keeps Consented; switching both off and saving then
// stores Denied.
TEST(Consent, FromTheSettingsTheOwnPanelOpensOnItsChoicesAndItsBackButtonLeavesTheAnswer) {
  Player player = AtTheMainMenu(In("BR"), "PrivacyAccept");
  player.Press("OpenSettings").Press("PrivacyPolicy").Do("until button PrivacyBack 2");
  EXPECT_FALSE(player.IsOffered("PrivacyAccept"));
  // The one event is from the first start; the revisit adds none.
  EXPECT_THAT(SdkEvents("analytics", "gdpr_status"), testing::SizeIs(1));
  // Closed unanswered, the request ends, so that the button opens it again.
  player.Press("PrivacyBack").Wait(0.5);
  EXPECT_FALSE(GdprManager::PrivacyPanel());
  EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
  player.Press("PrivacyPolicy").Do("until button PrivacyConsentAll 2").Press("PrivacyConsentAll").Press("PrivacySave");
  player.Wait(0.5);
  EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Denied);
}

// The key must not act on the popup beneath the panel, nor close the panel itself: both are still
// there after half a second.
TEST(Consent, TheBackKeyLeavesTheSettingsUnderTheOwnPanelAlone) {
  Player player = AtTheMainMenu(In("BR"), "PrivacyAccept");
  player.Press("OpenSettings").Press("PrivacyPolicy").Do("until button PrivacyBack 2");
  player.Do("key Escape").Wait(0.5);
  EXPECT_EQ(player.State().popup, "Settings");
  EXPECT_TRUE(GdprManager::PrivacyPanel());
  EXPECT_TRUE(player.IsOffered("PrivacyBack"));
  // Once the panel is gone, the key reaches the settings again.
  player.Press("PrivacyBack").Wait(0.5).Do("key Escape").Wait(0.5);
  EXPECT_EQ(player.State().popup, "None");
}

// Follows one device through the first answer, a restart that asks nothing, a changed choice and a
// revisit closed unchanged. The stored show count goes 1, 2, 3, since each opening counts, whether
// or not it changes the answer.
TEST(Consent, InGermanyThePlatformsNoticeAsksOnceAndItsPreferencesReopenFromTheSettings) {
  Player player = AtTheMainMenu(In("DE"), "ConsentAgree");
  EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::TCFHandled);
  EXPECT_EQ(Store::GetInt("OSK.TCF.ShowCount"), 1);
  const std::vector<std::string> events = SdkEvents("analytics", "tcf_status");
  // Stops the test on another size, as both entries are read by index below.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_THAT(events[0], HasSubstr(R"("status":"3","value":0,"type":"didomi")"));
  EXPECT_THAT(events[0], HasSubstr(R"("reason":"auto")"));
  EXPECT_THAT(events[1], HasSubstr(R"("status":"4","value":0,"type":"didomi")"));

  player.Restart().Do("until status MainMenu 8");
  EXPECT_FALSE(player.IsOffered("ConsentAgree"));
  player.Press("OpenSettings").Press("PrivacyPolicy").Do("until button ConsentSave 4");
  player.Press("ConsentAnalyticsPartner").Press("ConsentSave").Wait(0.5);
  EXPECT_EQ(Store::GetInt("OSK.TCF.ShowCount"), 2);
  EXPECT_THAT(SdkEvents("analytics", "tcf_status").back(), HasSubstr(R"("status":"4","value":1)"));
  // Both partners start allowed after the agreement, so one press takes analytics away and leaves
  // ads.
  EXPECT_THAT(SdkCalls("consent", "choose").back(), HasSubstr(R"("ads":true,"analytics":false)"));
  EXPECT_THAT(UrlOpener::Opened(), IsEmpty()) << "the platform answers the revisit alone";

  // The back key closes them unchanged, and is theirs alone: the settings stay open beneath.
  player.Press("PrivacyPolicy").Do("until button ConsentSave 4").Do("key Escape").Wait(0.5);
  EXPECT_FALSE(player.IsOffered("ConsentSave"));
  EXPECT_EQ(player.State().popup, "Settings");
  EXPECT_EQ(Store::GetInt("OSK.TCF.ShowCount"), 3);
  // One call is from agreeing and one from saving; closing with the key makes no third.
  EXPECT_THAT(SdkCalls("consent", "choose"), testing::SizeIs(2));
}

// One way from the platform's notice to an answer, with what it should grant.
struct PreferencesPath {
  const char* name;
  /// From the notice on: buttons to press, or "key NAME".
  std::vector<std::string> steps;
  // The grants expected for ad storage and for analytics storage, in this order, when the path
  // ends.
  bool ads;
  bool analytics;
};

class ConsentPreferences : public testing::TestWithParam<PreferencesPath> {};

TEST_P(ConsentPreferences, FromTheNoticeEndTheNoticeAndLetTheGameStart) {
  Player player(In("DE"));
  player.Do("until button ConsentAgree 20");
  for (const std::string& step : GetParam().steps) {
    if (step.starts_with("key ")) {
      // Press waits for its button, but a key does not wait for anything, so two frames are run to
      // let it take effect.
      player.Do(step).Do("step 2");
    } else {
      player.Press(step);
    }
  }
  ExpectPlayWithin(player, 3);
  EXPECT_FALSE(player.IsOffered("ConsentSave") || player.IsOffered("ConsentAgree"));
  EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
  // Moving between the notice and its preferences counts as one showing, however often the path
  // goes back and forth.
  EXPECT_EQ(Store::GetInt("OSK.TCF.ShowCount"), 1);
  const auto granted = [](bool allowed) { return allowed ? "Granted" : "Denied"; };
  // ElementsAre with one matcher also demands that consent is passed on exactly once.
  // SavedWithATick, for example, must send AdStorage as Granted and AnalyticsStorage as Denied.
  EXPECT_THAT(SdkCalls("analytics", "consent"),
              ElementsAre(HasSubstr(fmt::format(R"("AdStorage":"{}","AnalyticsStorage":"{}")", granted(GetParam().ads),
                                                granted(GetParam().analytics)))));

  // The choice outlasts the run: the next start asks nothing.
  player.Restart();
  ExpectPlayWithin(player, kMostLoadingSeconds);
  EXPECT_FALSE(player.IsOffered("ConsentAgree"));
}

// Both choices start on, so saving untouched grants both and a single press takes away analytics
// alone. The last path leaves the preferences once by button and once by key before it refuses on
// the notice.
INSTANTIATE_TEST_SUITE_P(
    Consent, ConsentPreferences,
    testing::Values(
        PreferencesPath{"SavedAsTheyStand", {"ConsentPreferences", "ConsentSave"}, true, true},
        PreferencesPath{
            "SavedWithATick", {"ConsentPreferences", "ConsentAnalyticsPartner", "ConsentSave"}, true, false},
        // Both ways back lead to the notice, which still waits for its answer.
        PreferencesPath{"LeftByBothWaysBack",
                        {"ConsentPreferences", "ConsentBack", "ConsentPreferences", "key Escape", "ConsentDisagree"},
                        false,
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

// In the United States the start asks nothing, so there is no answer to change and the button
// opens a web page instead.
TEST(Consent, ARevisitWithNothingAnsweredOpensThePrivacyPolicy) {
  Player player = Player::BeforeLevel(4, In("US"));
  player.Do("until status MainMenu").Press("OpenSettings").Press("PrivacyPolicy").Wait(0.2);
  EXPECT_THAT(UrlOpener::Opened(), ElementsAre(HasSubstr("privacy")));
}

// Calls the manager directly with the first-start flag after the start has already used it. The
// routine must end by itself, and the settings button must still work afterwards, which it could
// not if the refused call held the request open.
TEST(Consent, AFirstRequestAskedAgainOnlyLogsAndLeavesTheNextRequestFree) {
  Player player = Player::BeforeLevel(4, In("US", {"app.debug=true"}));
  std::vector<std::string> log;
  EngineLog::AddSink([&](const LogMessage& message) { log.push_back(message.text); });
  player.Do("until status MainMenu");
  // The handle is kept to check that the routine has ended.
  const RoutineHandle again = PrivacyManager::AskConsentAsync(false);
  player.Wait(0.2);
  EXPECT_FALSE(again.IsRunning());
  EXPECT_THAT(log, Contains(HasSubstr("AskConsent called with isRevisiting = false, but it's not the first request")));
  player.Press("OpenSettings").Press("PrivacyPolicy").Wait(0.2);
  EXPECT_THAT(UrlOpener::Opened(), ElementsAre(HasSubstr("privacy")));
}

// One way in which the platform fails to answer in time, with the log text and the status it
// should leave.
struct Trouble {
  const char* name;
  std::vector<std::string> settings;
  const char* logged;
  TCFStatus status;
};

class ConsentTrouble : public testing::TestWithParam<Trouble> {};

// The game must get past consent within the loading budget even though nobody answers, and the own
// panel must not step in for the platform.
TEST_P(ConsentTrouble, LetsTheGameStartWithinTheBudget) {
  std::vector<std::string> settings = In("DE", GetParam().settings);
  settings.push_back("app.debug=true");
  Player player(settings);
  std::vector<std::string> log;
  // Added before the first frame, so that messages from start-up are caught too.
  EngineLog::AddSink([&](const LogMessage& message) { log.push_back(message.text); });
  // Being offline is a driver command and not a setting, so this case is picked by its name;
  // renaming it in the list means changing it here as well.
  if (std::string_view(GetParam().name) == "Offline") player.Do("network off");
  ExpectConsentWithin(player, kMostLoadingSeconds);
  EXPECT_THAT(log, Contains(HasSubstr(GetParam().logged)));
  EXPECT_EQ(TCFManager::Status(), GetParam().status);
  EXPECT_FALSE(player.IsOffered("PrivacyAccept"));
}

// AnswersLate has the platform take 9 seconds, beyond the 6.5 that the test allows, so it must end
// just as NeverAnswers does.
INSTANTIATE_TEST_SUITE_P(
    Consent, ConsentTrouble,
    testing::Values(
        Trouble{"Offline", {}, "No internet connection, CMP will not be loaded", TCFStatus::FailedToLoad},
        Trouble{"NeverAnswers", {"sdk.consent.delay=never"}, "TCF timed out", TCFStatus::TimedOut},
        Trouble{"Fails", {"sdk.consent.fail=initialize"}, "TCF error on load: unknown", TCFStatus::FailedToLoad},
        Trouble{"AnswersLate", {"sdk.consent.delay=9"}, "TCF timed out", TCFStatus::TimedOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Consent, ANoticeSeenBeforeStillBoundsTheWaitForAPlatformThatNeverAnswers) {
  // With the notice closed in an earlier run, the loading screen does not wait for the platform, and the load timer
  // stops before it runs out: the request's own bound ends the wait.
  Player player(In("DE", {"sdk.consent.delay=never"}));
  // Stands for a notice shown in an earlier run, without playing that run.
  player.Do("put OSK.TCF.ShowCount 1");
  // Allows more than the usual loading budget, because here the load timer is not what ends the
  // wait.
  ExpectPlayWithin(player, 12);
  EXPECT_EQ(TCFManager::Status(), TCFStatus::TimedOut);
  // Time to load is still left, which shows that the timeout came from the request's own bound.
  EXPECT_TRUE(Initializer::HasTimeToLoad());
}

// The platform takes 9 seconds, longer than the loading screen may wait. A pause reported in time
// must hold off the timeout until the notice is there and can be answered.
TEST(Consent, APauseReasonKeepsTheFirstRequestWaitingForThePlatformPastTheBudget) {
  Player player(In("DE", {"sdk.consent.delay=9"}));
  // Steps at most 600 frames, ten seconds, and stops as soon as the load time has run out.
  for (int frame = 0; frame < 600 && Initializer::HasTimeToLoad(); ++frame) player.Do("step 1");
  ASSERT_FALSE(Initializer::HasTimeToLoad());
  // The pause has to begin between the end of the load time and the timeout; if the timeout had
  // come already, the rest would test nothing.
  ASSERT_NE(TCFManager::Status(), TCFStatus::TimedOut);
  Core::AppPauseTracker::NotifyPause(Core::PauseReason::Purchase);
  player.Wait(6);
  EXPECT_EQ(TCFManager::Status(), TCFStatus::Showing);
  // Ends the pause under the same reason that began it, before the notice is answered.
  Core::AppPauseTracker::NotifyResume(Core::PauseReason::Purchase);
  player.Press("ConsentAgree");
  ExpectPlayWithin(player, 3);
  EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
}

// The blocker must be up after half a second and gone after three and a half, with no preferences
// opened. A later press, once the platform has answered, opens them within a second.
TEST(Consent, ARevisitAfterATimeOutWaitsBehindTheBlockerForThreeSecondsAtMost) {
  // A platform that takes 20 seconds: the first start's notice comes late, and the next start does not wait for it.
  Player player(In("DE", {"sdk.consent.delay=20"}));
  player.Do("step 1");
  Pexo::UserData::RegularLevel.Set(3);
  // The limit of 25 leaves room for the platform's 20 seconds.
  player.Do("until button ConsentAgree 25").Press("ConsentAgree");
  player.Restart().Do("until status MainMenu 8");
  // Without the timeout on this second start, the revisit would have nothing to wait for.
  ASSERT_EQ(TCFManager::Status(), TCFStatus::TimedOut);

  player.Press("OpenSettings").Press("PrivacyPolicy").Wait(0.5);
  const Node& blocker = Core::Internal::UIElements::LoadingBlocker();
  EXPECT_TRUE(blocker.IsActiveInHierarchy());
  player.Wait(3);
  EXPECT_FALSE(blocker.IsActiveInHierarchy()) << "the platform has not answered yet";
  EXPECT_FALSE(player.IsOffered("ConsentSave"));

  // Once it has, the next revisit opens its preferences at once.
  player.Wait(14);
  ASSERT_EQ(TCFManager::Status(), TCFStatus::Completed);
  player.Press("PrivacyPolicy").Do("until button ConsentSave 1");
  EXPECT_FALSE(blocker.IsActiveInHierarchy());
}

// Nobody answers the notice here. The load result is reported by hand while it is showing, and the
// game must start on the change of status alone.
TEST(Consent, AStatusThatLeavesShowingEndsTheWaitForTheNotice) {
  Player player(In("DE"));
  player.Do("until button ConsentAgree 5");
  // The button can be offered before the status says Showing, so the test steps on until it does,
  // for at most 600 frames.
  for (int frame = 0; frame < 600 && TCFManager::Status() != TCFStatus::Showing; ++frame) player.Do("step 1");
  ASSERT_EQ(TCFManager::Status(), TCFStatus::Showing);
  TCFManager::OnLoadCompleted(TCFStatus::FailedToLoad);
  ExpectPlayWithin(player, 3);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Privacy
