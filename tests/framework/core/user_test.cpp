/*
 * Checks what is kept about a player, such as progress, entitlements, group and id, and when a
 * launch may stop waiting for the id and for consent. Restart, often with changed settings, shows
 * which values are stored and which are worked out anew. In the identity tests the app creates a
 * CloudIdentity, which reads and writes the global outside in place of a real cloud. A pending id
 * holds the loader, so some load timer tests use a cloud that never answers.
 */
#include <gmock/gmock.h>

#include "engine/base/types/type_registry.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/base_assembly_locator.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification.h"
#include "framework/data/data_app.h"
#include "framework/device/android_app.h"
#include "framework/privacy/privacy_manager.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using Glimmet::Store;
using Internal::Initializer;
using testing::ElementsAre;

constexpr double kDay = 86400;

TEST(FrameworkUserData, ProgressOnlyGrowsUpToTheLastLevel) {
  TestApp app(CoreApp());
  std::vector<int> heard;
  UserData::AddProgressListener([&](int progress) { heard.push_back(progress); });
  UserData::AddLastLevelReachedListener([&] { heard.push_back(-1); });
  UserData::SetLastLevel(20);
  // 7 is news, while 5 and the second 7 are not. 21 and 20 together bring a single -1 and no
  // progress entry of their own. Once the super user is unlocked, the step down to 5 is accepted
  // and heard.
  for (const int progress : {7, 5, 7, 21, 20}) UserData::SetProgress(progress);
  Admin::SuperUser::Install({.isUnlocked = [] { return true; }});
  UserData::SetProgress(5);
  EXPECT_THAT(heard, ElementsAre(7, -1, 5));
}

TEST(FrameworkUserData, ADebugBuildIsInGroupZero) {
  for (const bool debug : {true, false}) {
    TestApp app(CoreApp(), {{"app.debug", debug ? "true" : "false"}});
    const int group = UserData::GetGroup();
    EXPECT_TRUE(debug ? group == 0 : group >= 0 && group < 100) << group;
  }
}

TEST(FrameworkUserData, TheGroupAndFirstVersionOutliveAnUpdate) {
  TestApp app(CoreApp());
  const int group = UserData::GetGroup();
  EXPECT_TRUE(UserData::IsNewUser());
  app.options.settings["app.version"] = "2.0";
  // Another seed would very likely draw another group, so an equal one after the restart shows
  // that it was stored and not drawn again.
  app.options.seed = 99;
  app.Restart();
  EXPECT_EQ(UserData::GetGroup(), group);
  EXPECT_EQ(UserData::GetFirstVersion(), "1.0");
  EXPECT_FALSE(UserData::IsNewUser());
}

TEST(FrameworkUserData, ListenersHearOnlyRealChangesOfTheEntitlements) {
  TestApp app(CoreApp());
  std::string heard;
  UserData::AddProStatusListener([&](bool on) { heard += on ? "+pro" : "-pro"; });
  UserData::AddNoAdsStatusListener([&](bool on) { heard += on ? "+noAds" : "-noAds"; });
  UserData::AddNoAdsPermanentStatusListener([&](bool on) { heard += on ? "+permanent" : "-permanent"; });
  UserData::SetPro();
  UserData::SetNoAds();
  UserData::RevokeNoAds();
  UserData::RevokePro();
  // SetPro brings +pro and +noAds, since Pro includes freedom from ads; SetNoAds then adds just
  // +permanent. Revoking it takes off the permanent part alone, as Pro still keeps the ads away,
  // and RevokePro ends both.
  EXPECT_EQ(heard, "+pro+noAds+permanent-permanent-pro-noAds");

  UserData::SetNoAds();
  Admin::SuperUser::Install({.forcedAds = [] { return true; }});
  EXPECT_FALSE(UserData::HasNoAds());
}

TEST(FrameworkUserData, TemporaryGrantsAddUpAndExpire) {
  TestApp app(CoreApp());
  UserData::SetTempNoAds(1);
  UserData::SetTempNoAds(1);
  // A negative amount is ignored. Two grants of one day end two days after the start, and the
  // stored text gives that end as month, day and year.
  UserData::SetTempNoAds(-5);
  UserData::SetTempPro(0.5f);
  EXPECT_TRUE(UserData::HasPro());
  EXPECT_EQ(Store::GetString("OSK.TempNoAds"), "03/09/2026 14:05:09");
  app.Restart(kDay);
  EXPECT_FALSE(UserData::HasPro());
  std::vector<bool> heard;
  UserData::AddNoAdsStatusListener([&](bool hasNoAds) { heard.push_back(hasNoAds); });
  // With the day of the restart this is 5 s beyond the end, and the grant still counts; 6 s later
  // it is gone. The end is thus noticed with a short delay.
  Skip(app, kDay + 5);
  EXPECT_TRUE(UserData::HasNoAds());
  Skip(app, 6);
  EXPECT_FALSE(UserData::HasNoAds());
  EXPECT_THAT(heard, ElementsAre(false));
}

TEST(FrameworkUserData, ReportsTheScreenSizeAtTheFirstStartAndAfterEachChange) {
  DataApp app;
  bool isTurned = false;
  app.beforeLaunch = [&] {
    if (isTurned) Screen::SetSize(Screen::kDefaultHeight, Screen::kDefaultWidth);
  };
  // Three starts give two events, as the second finds the size unchanged. The ratio is height by
  // width: 1170 / 540 = 2.1667, and 540 / 1170 = 0.4615 once turned.
  app.Start().Start();
  isTurned = true;
  app.Start();
  EXPECT_THAT(SdkEvents("analytics", "screen_resolution"),
              ElementsAre(R"(screen_resolution {"x":540,"y":1170,"ratio":2.1666667461395264})",
                          R"(screen_resolution {"x":1170,"y":540,"ratio":0.4615384638309479})"));
}

TEST(FrameworkUserData, AnUnknownStoreIsReportedUntilItsInstallerIsKept) {
  // "none" plays a phone that names no installer.
  TestApp app(Tools::AndroidApp(), {{"app.debug", "true"}, {"device.installer", "none"}});
  EXPECT_TRUE(app.Logged("Event unknown_store cannot be logged"));
  for (const char* installer : {"com.example.market", "com.example.other"}) {
    app.options.settings["device.installer"] = installer;
    app.Restart();
    EXPECT_EQ(UserData::GetInstallerPackageName(), "com.example.market");
  }
}

TEST(FrameworkUserData, AnUnreadableEndDateCountsAsExpired) {
  TestApp app(CoreApp([] { Store::SetString("OSK.TmpPro", "soon"); }));
  EXPECT_FALSE(UserData::HasPro());
  // The group is stored as well, so the bad date has not cut the start short.
  EXPECT_TRUE(Store::HasKey("OSK.Group"));
}

// Capital letters are valid in an id and have to come back unchanged, while ids made by the
// framework are in lower case.
constexpr const char* kOtherId = "0F8FAD5B-D9CB-469F-A165-70867728950E";

/// What lies outside the application: the shared copy, and the cloud slot (nothing while it never answers).
struct Outside {
  std::string sharedId;
  bool sharedVerified = false;
  std::optional<std::string> slot = "";
  bool fails = false;
};

// Global because the app creates its CloudIdentity itself, and because the contents must survive a
// restart of the app, as those of a real cloud would.
Outside outside;

class CloudIdentity : public UserIdentificationPlaceholder {
  void GetNativeId(std::function<void(std::string)> callback) override { callback("not-a-guid"); }
  void SetSharedId(const std::string& value) override { outside.sharedId = value; }
  std::string GetSharedId() const override { return outside.sharedId; }
  bool IsSharedVerified() const override { return outside.sharedVerified; }
  // Answers within the call, in one of three ways: a failure, which goes before whatever the slot
  // holds, the text of the slot, or silence.
  void CheckCloudId() override {
    if (outside.fails) return OnCloudRetrieveFailed();
    if (outside.slot) OnCloudRetrieveSucceeded(*outside.slot);
  }
  void SetCloudId(const std::string& value) override {
    outside.slot = value;
    OnCloudSaveSucceeded();
  }
  // As a phone does: the sign-in takes over the id listeners, and reads the slot again.
  void Authenticate(Listener<bool> callback) override {
    // The callback has to be in place first, because CheckCloudId reports its result before it
    // returns.
    SetAuthenticationCallback(std::move(callback));
    CheckCloudId();
  }
};

struct CloudPhone : Internal::BaseAssemblyLocator {
  Internal::ServiceType<BaseUserIdentification> UserIdentification() const override {
    return Internal::Implementation<CloudIdentity>();
  }
};

void RegisterCloudPhone() {
  TypeRegistry<Internal::BaseAssemblyLocator>::Register<CloudPhone>("Vorn.Ostrel.Core.Internal.AssemblyLocatorAndroid");
}

// Fills outside here and not in the launch setup, so a restart does not undo what the app or the
// test has changed since.
AppDefinition WithCloud(Outside world) {
  outside = std::move(world);
  return CoreApp(RegisterCloudPhone);
}

TEST(PlayerIdentity, WithoutACloudItIsRandomKeptAndUnconfirmed) {
  TestApp app(CoreApp());
  EXPECT_TRUE(Initializer::LoaderHoldRequired());
  app.Step();
  EXPECT_FALSE(Initializer::LoaderHoldRequired());
  const std::string id = UserIdentification::GetID();
  EXPECT_TRUE(BaseUserIdentification::IsValidIdFormat(id));
  app.options.seed = 99;
  app.Restart();
  EXPECT_EQ(UserIdentification::GetID(), id);
  EXPECT_FALSE(UserIdentification::IsVerified());
  // The optional tells an answer of false from no answer at all; without a cloud the answer comes
  // within the call.
  std::optional<bool> signedIn;
  UserIdentification::Authenticate([&](bool isSignedIn) { signedIn = isSignedIn; });
  EXPECT_EQ(signedIn, false);
}

TEST(PlayerIdentity, TheCloudsIdWinsOnceItCanBeRead) {
  TestApp app(WithCloud({.slot = kOtherId, .fails = true}));
  app.Step();
  EXPECT_FALSE(UserIdentification::IsRequesting());
  EXPECT_NE(UserIdentification::GetID(), kOtherId);
  // While the read fails, the player goes on with an id of their own. Once it succeeds, the
  // cloud's id replaces that one and is copied to the shared place; a later failure leaves it
  // confirmed.
  outside.fails = false;
  app.Restart();
  EXPECT_EQ(UserIdentification::GetID(), kOtherId);
  EXPECT_EQ(outside.sharedId, kOtherId);
  outside.fails = true;
  app.Restart();
  EXPECT_TRUE(UserIdentification::IsVerified());
}

TEST(PlayerIdentity, ReportsWhereANewIdCameFrom) {
  const std::string adopted = fmt::format(R"(user_id_set {{"id":"{}","source":)", kOtherId);
  const std::string made = R"(user_id_set \{"id":"[0-9a-f-]{36}","source":"new"\})";
  // A plain string in a list asks for equality, a regular expression allows for a random id. With
  // an id in the slot, the new one is reported first and the cloud's after it; a verified shared
  // id is taken at once, so no new one is made.
  const std::pair<Outside, std::vector<testing::Matcher<std::string>>> cases[] = {
      {{}, {testing::MatchesRegex(made)}},
      {{.slot = kOtherId}, {testing::MatchesRegex(made), adopted + R"("cloud"})"}},
      {{.sharedId = kOtherId, .sharedVerified = true}, {adopted + R"("shared"})"}},
  };
  for (const auto& [world, events] : cases) {
    DataApp app;
    app.beforeLaunch = [&world] {
      outside = world;
      RegisterCloudPhone();
    };
    app.Start();
    EXPECT_THAT(SdkEvents("analytics", "user_id_set"), testing::ElementsAreArray(events)) << world.sharedId;
  }
}

TEST(PlayerIdentity, ASignInTakesOverTheIdListeners) {
  TestApp app(WithCloud({.slot = kOtherId}));
  app.Step();
  std::vector<std::string> heard;
  UserIdentification::AddUserIDListener([&](const std::string&, bool) { heard.emplace_back("earlier listener"); });
  UserIdentification::Authenticate([&](bool verified) { heard.emplace_back(verified ? "signed in" : "failed"); });
  // The result is held back until the next frame, and it then reaches only the sign-in's callback.
  EXPECT_THAT(heard, testing::IsEmpty());
  app.Step();
  EXPECT_THAT(heard, ElementsAre("signed in"));
}

TEST(PlayerIdentity, AnInvalidSharedOrCloudIdIsReplaced) {
  // Being verified does not spare the shared id the check of its form; the id made instead is
  // written to both places.
  TestApp app(WithCloud({.sharedId = "../../admin", .sharedVerified = true, .slot = "junk"}));
  app.Step();
  EXPECT_TRUE(BaseUserIdentification::IsValidIdFormat(UserIdentification::GetID()));
  EXPECT_EQ(outside.slot, UserIdentification::GetID());
  EXPECT_EQ(outside.sharedId, UserIdentification::GetID());
}

TEST(PlayerIdentity, TheSignInStateIsReadAgainOnlyWhenThePlayerLeaves) {
  TestApp app(CoreApp(), kDebug);
  int reads = 0;
  // Added after the launch, so a read made by the launch itself is not counted. The trip to the
  // background brings one, the consent pause none.
  EngineLog::AddSink(
      [&](const LogMessage& message) { reads += message.text.find("Auth Status") != std::string::npos; });
  app.StayAway(5);
  EXPECT_EQ(reads, 1);
  AppPauseTracker::NotifyPause(PauseReason::NativeConsent);
  AppPauseTracker::NotifyResume(PauseReason::NativeConsent);
  app.Step();
  EXPECT_EQ(reads, 1);
}

TEST(PlayerIdentity, ThereIsNoneInTheArcadeStore) {
  // Core::Store is spelled out because a plain Store means Glimmet::Store here, by the using
  // declaration above.
  TestApp app(CoreApp([] { ResourceData::Instance().BuildStore = Core::Store::Arcade; }));
  EXPECT_EQ(UserIdentification::GetID(), "");
  EXPECT_FALSE(UserIdentification::IsRequesting());
}

TEST(LoadTimer, EndsTheWaitForASilentCloudButNotDuringAPause) {
  TestApp app(WithCloud({.slot = std::nullopt}));
  app.Wait(4.9);
  // The limit of 5 s passes during this pause, at 4.9 + 2 = 6.9 s in all, yet the hold stays until
  // the first frame after the resume. Paused time is not subtracted, as the last check shows.
  AppPauseTracker::NotifyPause(PauseReason::NativeConsent);
  app.Wait(2);
  EXPECT_TRUE(Initializer::LoaderHoldRequired());
  AppPauseTracker::NotifyResume(PauseReason::NativeConsent);
  app.Step();
  EXPECT_FALSE(Initializer::LoaderHoldRequired());
  EXPECT_NEAR(Initializer::PassedLoadTime(), 6.9, 0.05);
}

TEST(LoadTimer, TimesOutOnlyOnceMoreThanFiveSecondsHavePassed) {
  TestApp app(WithCloud({.slot = std::nullopt}));
  // Lands exactly on the limit in a single frame: there is still time then, and only the next step
  // goes over it.
  app.clock.Advance(Initializer::MAX_INITIAL_WAIT_TIME);
  app.GetRuntime().RunFrame();
  EXPECT_TRUE(Initializer::HasTimeToLoad());
  app.Step();
  EXPECT_FALSE(Initializer::HasTimeToLoad());
}

TEST(LoadTimer, OnceStoppedItNeverStartsAgain) {
  TestApp app(CoreApp(), kDebug);
  app.Step();
  EXPECT_FALSE(Initializer::LoaderHoldRequired());
  EXPECT_TRUE(app.Logged("OSTREL/PRV: Load Timer stopped"));
  // Has no effect after the stop: six seconds later the passed time is still below 1, so the limit
  // is not reached.
  Initializer::StartLoadTimer();
  app.Wait(6);
  EXPECT_TRUE(Initializer::HasTimeToLoad());
  EXPECT_LT(Initializer::PassedLoadTime(), 1);
}

TEST(LateStart, OpensTheDebugConsoleOnlyForTesters) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    int consoles = 0;
    TestApp app(CoreApp([&] { Admin::SuperUser::Install({.initDebugConsole = [&] { ++consoles; }}); }),
                {{"app.debug", debug ? "true" : "false"}});
    EXPECT_EQ(consoles, debug ? 1 : 0);
  }
}

TEST(Consent, IsAwaitedOnPhonesOnly) {
  // On a phone the consent flow ends within its five seconds, asked by the game or by the first scene's unloading.
  constexpr double kConsentSeconds = 5.1;
  TestApp app(CoreApp());
  EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
  // Here the game asks. After the restart on iOS the wait begins again, and a scene load sets it
  // off. In the editor the systems are ready at the launch.
  Privacy::PrivacyManager::AskConsent(false);
  EXPECT_TRUE(app.StepUntil(Initializer::PostPrivacySystemsInitialized, kConsentSeconds));

  app.options.settings["app.platform"] = "IOS";
  app.Restart();
  EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
  Scenes::Load(1);
  EXPECT_TRUE(app.StepUntil(Initializer::PostPrivacySystemsInitialized, kConsentSeconds));

  app.options.settings["app.platform"] = "Editor";
  app.Restart();
  EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
}

}  // namespace

}  // namespace Glimmet::Vorn::Ostrel::Core
