/*
 * Drives the user data synchronizer and its type operators against a cloud held in memory. The
 * fixture fills the store before launch, starts the app, creates the synchronizer and calls Init;
 * a test then changes local or cloud values and calls Init or SyncUserData again. Answers come
 * through the main thread queue, so the app has to be stepped between a request and the check of
 * its outcome. Outcomes are read from the store, from the cloud's texts and write counters, and
 * from LatestServerData, the synchronizer's picture of the cloud.
 */
#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "engine/base/strings/number_text.h"
#include "engine/base/system/files.h"
#include "engine/base/system/system_info.h"
#include "engine/base/types/type_registry.h"
#include "engine/store/store.h"
#include "framework/core/core_app.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/locator/base_assembly_locator.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification_placeholder.h"
#include "framework/data/data_app.h"
#include "framework/device/cloud/base_user_data_synchronizer.h"
#include "framework/device/cloud/type_operator.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {
namespace {

using Misc::Internal::MainThreadDispatcher;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * kMinute;

/// The platform's two documents, kept in memory and answered a frame later. Each operation can be made to fail.
class MemoryCloud final : public BaseUserDataSynchronizer {
 public:
  void GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) override {
    // The text is read when the queued answer runs, not when the request is made.
    Answer(failTimestampRead, [this, onSuccess] { onSuccess(timestamps); }, std::move(onFail));
  }
  void SetLastCloudUpdateTimestamp(const std::string& timestamp, Callback onSuccess, Callback onFail) override {
    ++timestampWrites;
    Answer(
        false,
        [this, timestamp, onSuccess] {
          timestamps = timestamp;
          CallIfSet(onSuccess);
        },
        std::move(onFail));
  }
  void GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) override {
    // An empty text stands for a cloud without a document, which is an answer of its own and not a
    // failure.
    Answer(false, [this, onSuccess, onEmpty] { data.empty() ? onEmpty() : onSuccess(data); }, std::move(onFail));
  }
  void SetCloudData(const DataMap& map, Callback onSuccess, Callback onFail) override {
    // Counts attempts, so an upload that is made to fail is counted too.
    ++dataWrites;
    // The map is turned into text during the call, so local changes made before the answer do not
    // slip into this upload.
    Answer(
        failDataWrite,
        [this, text = OstrelJson::Serialize(JsonObject(map)), onSuccess] {
          data = text;
          CallIfSet(onSuccess);
        },
        std::move(onFail));
  }
  // Neither of these two ever answers, so a test must not wait for them.
  void GetSpecificCloudData(const std::string&, TextCallback, Callback, Callback) override {}
  void SetSpecificCloudData(const std::string&, const DataMap&, Callback, Callback) override {}

  /// The cloud as this device left it, by a timestamp that it never moved from "0".
  void Unchanged() { timestamps = fmt::format(R"({{"{}":"0"}})", SystemInfo::BundleId()); }

  /// Another device's upload of these members.
  void WriteFromElsewhere(const std::string& members) {
    // The members come without the outer braces: "Level":4 becomes {"Level":4}.
    data = "{" + members + "}";
    // Any text other than the "0" of Unchanged would mark a foreign copy; the merge test expects
    // this very one in OSK.LastDeviceChange.
    timestamps = fmt::format(R"({{"{}":"-8583025021854775808"}})", SystemInfo::BundleId());
  }

  std::string timestamps;
  std::string data;
  bool failTimestampRead = false;
  bool failDataWrite = false;
  int dataWrites = 0;
  int timestampWrites = 0;

 private:
  static void Answer(bool fails, Callback success, Callback failure) {
    // The flag is copied with the request, so switching a failure on or off affects later requests
    // only. A missing failure callback is allowed, whereas success is called unchecked and has to
    // be set.
    MainThreadDispatcher::Enqueue([fails, success = std::move(success), failure = std::move(failure)] {
      fails ? CallIfSet(failure) : success();
    });
  }
};

/// The player's identity, whose cloud check answers when the test says.
class HeldIdentity final : public UserIdentificationPlaceholder {
 public:
  // The framework creates the identity itself from the registered type, so the test reaches the
  // latest instance through this pointer.
  HeldIdentity() { current = this; }
  void Answer(bool verified) { verified ? OnCloudSaveSucceeded() : OnCloudSaveFailed(); }

  static inline HeldIdentity* current = nullptr;

 protected:
  // Does nothing, which leaves the check open until the test calls Answer.
  void CheckCloudId() override {}
};

// Replaces the identity service alone; the rest stays as the base locator has it.
struct HeldPhone : Core::Internal::BaseAssemblyLocator {
  Core::Internal::ServiceType<BaseUserIdentification> UserIdentification() const override {
    return Core::Internal::Implementation<HeldIdentity>();
  }
};

/// The framework with a confirmed player id and enough active days to upload, and a synchronizer of its own.
class CloudSync : public testing::Test {
 protected:
  void SetUp() override {
    // Runs at each launch and looks up prepare at that moment, so a test sets prepare before it
    // starts the app. As prepare comes last, it can undo the confirmed id written here.
    app.beforeLaunch = [this] {
      Store::SetString("OSK.VornID", "0a1b2c3d-0000-4000-8000-00000000000a");
      Store::SetInt("OSK.VornIDVerified", 1);
      CallIfSet(prepare);
    };
  }

  /// Starts the framework and the synchronizer, and lets the start-up request end.
  void Start(const std::string& config = R"({"db_active":true})") {
    app.Serve("OSK_user_data_config", config);
    app.Start().Start();
    cloud.emplace();
    cloud->Init();
    ASSERT_TRUE(app->StepUntil([this] { return !cloud->IsRequesting(); }, 5));
    // Only now, so that the start-up upload of a new player waits.
    Store::SetInt("OSK.ActiveDayCount", 5);
  }

  /// Before the app, which may read them to its end.
  std::optional<Core::ScratchResources> resources;
  DataApp app;
  Callback prepare;
  // Declared after the app and so destroyed before it. A test may end it sooner with reset.
  std::optional<MemoryCloud> cloud;
};

TEST(TypeOperator, JudgesACloudValueAgainstTheLocalOne) {
  struct Case {
    std::string_view name;
    const TypeOperator* type;
    StoreValue local;
    JsonObject cloud;
    ComparisonType rule;
    // 1 when the cloud value is to be taken, -1 when the local one stays, 0 when they are equal.
    int verdict;
  };
  const IntOperator integer;
  const FloatOperator real;
  const StringOperator text;
  // The far apart case guards against comparing by subtraction: 1 - (-2147483648) is 2147483649,
  // which in 32 bits turns negative and would flip the verdict. In the last case "a" is 97 and "B"
  // is 66, so the local text is the higher one; an order that ignores case would say the opposite.
  const Case cases[] = {
      {"higher keeps the larger local", &integer, 7, 5, ComparisonType::Higher, -1},
      {"higher takes the larger cloud", &integer, 7, 9, ComparisonType::Higher, 1},
      {"lower takes the smaller cloud", &integer, 7, 5, ComparisonType::Lower, 1},
      {"lower keeps the smaller local", &integer, 7, 9, ComparisonType::Lower, -1},
      {"equal under first", &integer, 7, 7, ComparisonType::First, 0},
      {"latest takes any other", &integer, 7, 5, ComparisonType::Latest, 1},
      {"far apart does not wrap", &integer, 1, int64_t{INT_MIN}, ComparisonType::Higher, -1},
      {"a real for an integer rounds", &integer, 2, 2.0, ComparisonType::Higher, 0},
      {"an integer for a float", &real, 3.0F, 3, ComparisonType::Higher, 0},
      {"floats one digit apart differ", &real, 0.1F, 0.1000001, ComparisonType::Higher, 1},
      {"texts by code unit", &text, std::string("a"), "B", ComparisonType::Higher, -1},
  };
  DataApp app;
  app.Launch();
  for (const Case& test : cases) {
    // Sets the local value anew for each case, since the previous one may have replaced it.
    Store::Set("key", test.local);
    const bool differs = test.verdict != 0;
    EXPECT_EQ(test.type->CheckIfSuperior("key", test.cloud, test.rule), test.verdict) << test.name;
    // Difference does not depend on the rule: both verdicts other than 0 count as different.
    EXPECT_EQ(test.type->CheckIfDifferent("key", test.cloud), differs) << test.name;
    const JsonObject before = test.type->GetPrefsUntyped("key");
    EXPECT_EQ(test.type->SetPrefsIfSuperior("key", test.cloud, test.rule), test.verdict == 1) << test.name;
    if (test.verdict != 1) EXPECT_EQ(test.type->GetPrefsUntyped("key").ToString(), before.ToString()) << test.name;
    // After a write the stored value must equal the cloud's, even where it was narrowed, as
    // 0.1000001 is to a float.
    if (test.verdict == 1) EXPECT_FALSE(test.type->CheckIfDifferent("key", test.cloud)) << test.name;
  }
}

TEST(TypeOperator, WritesAKeyThatTheDeviceLacksUnderEveryRule) {
  DataApp app;
  app.Launch();
  const IntOperator integer;
  for (const ComparisonType rule : EnumValues<ComparisonType>()) {
    Store::DeleteKey("key");
    // The cloud value is 0, which is also what a missing integer could be taken for, so the
    // verdict has to rest on the key's absence and not on a comparison.
    EXPECT_EQ(integer.CheckIfSuperior("key", 0, rule), 1);
    EXPECT_TRUE(integer.SetPrefsIfSuperior("key", 0, rule));
    EXPECT_TRUE(Store::HasKey("key"));
  }
}

TEST(TypeOperator, GivesBackTheSameFloatThroughADocument) {
  DataApp app;
  app.Launch();
  const FloatOperator real;
  // A neighbour of 0.1 that needs all its digits: written out as 0.1 it would come back as another
  // float.
  Store::SetFloat("ledger", 0.1000001F);
  const JsonObject copied = OstrelJson::Deserialize(OstrelJson::Serialize(real.GetPrefsUntyped("ledger")));
  EXPECT_FALSE(real.CheckIfDifferent("ledger", copied));
}

TEST(TypeOperator, RefusesAValueOfTheWrongType) {
  DataApp app;
  app.Launch();
  Store::SetString("text", "a");
  Store::SetInt("count", 1);
  EXPECT_THROW(StringOperator().CheckIfDifferent("text", 3), CloudValueError);
  EXPECT_THROW(IntOperator().SetPrefsIfDifferent("count", "three"), CloudValueError);
  // A whole number, but 25000000000 is beyond the 2147483647 that an int can hold, so it is
  // refused and not cut down.
  EXPECT_THROW(IntOperator().CheckIfDifferent("count", 2.5e10), CloudValueError);
  // The refusal comes before the write, so the old count is still there.
  EXPECT_EQ(Store::GetInt("count"), 1);
}

TEST_F(CloudSync, MergesAnotherDevicesCopyByTheKeysRules) {
  prepare = [] {
    Store::SetInt("PEXO_Hint", 9);
    Store::SetInt("PEXO_RegularLevel", 25);
  };
  Start();
  cloud->WriteFromElsewhere(
      R"("PEXO_Hint":4,"PEXO_RegularLevel":20,"OSK.Group":7,"OSK.NoAds":740219683,"OSK.AdRevenue.Banner":2.5,)"
      R"("OSK.ImpressionCount.1":3)");
  // The outer optional tells whether the event was raised, the inner one whether it brought any
  // changes.
  std::optional<std::optional<BaseUserDataSynchronizer::DataMap>> heard;
  cloud->OnUserDataSetPersistent.Add(
      [&](const std::optional<BaseUserDataSynchronizer::DataMap>& changes) { heard = changes; });
  // The second Init makes the comparison again, now against the foreign timestamp.
  cloud->Init();
  ASSERT_TRUE(app->StepUntil([&] { return heard.has_value(); }, 5));
  // The balance is the last saved one, and the level the further one.
  EXPECT_EQ(Store::GetInt("PEXO_Hint"), 4);
  EXPECT_EQ(Store::GetInt("PEXO_RegularLevel"), 25);
  EXPECT_EQ(Store::GetInt("OSK.Group"), 7);
  EXPECT_EQ(Store::GetInt("OSK.NoAds"), 740219683);
  // The ledgers under the ad type's name, and the counters under its number.
  EXPECT_EQ(Store::GetFloat("OSK.AdRevenue.Banner"), 2.5F);
  EXPECT_EQ(Store::GetInt("OSK.ImpressionCount.1"), 3);
  ASSERT_TRUE(*heard);
  // The event names what the cloud changed here: the hint went from 9 to 4, while the level stayed
  // at 25.
  EXPECT_TRUE((*heard)->contains("PEXO_Hint"));
  EXPECT_FALSE((*heard)->contains("PEXO_RegularLevel"));
  EXPECT_EQ(Store::GetString("OSK.LastDeviceChange"), "-8583025021854775808");
  // The local level won, so the forced upload carries it with a new timestamp.
  app->Step(3);
  EXPECT_THAT(cloud->data, HasSubstr(R"("PEXO_RegularLevel":25)"));
  // The count starts with the synchronizer, so one write also shows that nothing went up during
  // Start.
  EXPECT_EQ(cloud->timestampWrites, 1);
}

TEST_F(CloudSync, AddsTheGamesKeysAndRulesWithoutReplacingTheFrameworksOwn) {
  resources.emplace();
  // The file contradicts the framework on purpose: OSK.Progress is claimed as a text under the
  // Lower rule, though the framework tracks it as an integer and keeps the larger one. "Nope" has
  // rules in both lists but is not among the tracked keys.
  ASSERT_TRUE(Files::Write(resources->Root() / "CloudPrefsConfig.json", R"({"IsActive": true,
      "TrackedKeys": {"OSK.Progress": {"dataType": "String"}, "Level": {"dataType": "Int"}, "Extra": {"dataType": "Int"}},
      "SelectionRules": [{"key": "Nope", "comparisonType": "Higher"}, {"key": "Level", "comparisonType": "Higher"}],
      "CombinationRules": [{"key": "OSK.Progress", "comparisonType": "Lower"}, {"key": "Nope", "comparisonType": "Lower"}]
  })"));
  prepare = [this] {
    resources->Use();
    Store::SetInt("OSK.Progress", 5);
    Store::SetInt("Level", 2);
    Store::SetInt("Extra", 1);
  };
  Start();
  cloud->WriteFromElsewhere(R"("OSK.Progress":3,"Nope":9,"Level":4,"Extra":8)");
  cloud->Init();
  ASSERT_TRUE(app->StepUntil([this] { return !cloud->IsRequesting(); }, 5));
  // The framework's own key keeps its type and its rule; a key that nothing tracks is left alone.
  EXPECT_EQ(Store::GetInt("OSK.Progress"), 5);
  EXPECT_FALSE(Store::HasKey("Nope"));
  // The higher level makes the whole copy newer, so the keys without a rule of their own follow it.
  EXPECT_EQ(Store::GetInt("Level"), 4);
  EXPECT_EQ(Store::GetInt("Extra"), 8);
}

TEST_F(CloudSync, SkipsAndDropsACloudValueOfTheWrongTypeOrBeyondWhatTheGameHolds) {
  // Each would win under its key's rule, and read back as something else: a level or a count as 0, a flag as unset,
  // the no-ads marker as no purchase.
  const std::map<std::string, int> local = {
      {"PEXO_Hint", 3},       {"OSK.Group", 4},         {"PEXO_RegularLevel", 25},   {"OSK.Progress", 25},
      {"PEXO_IsThereOwe", 5}, {"OSK.NoAds", 740219683}, {"PEXO_WelcomeGiftGiven", 1}};
  // The hint has the wrong type, the following six are integers that their keys do not accept, and
  // the last one is valid, to show that one bad value does not stop the rest.
  const std::string cloudValues =
      R"("PEXO_Hint":"many","OSK.Group":250,"PEXO_RegularLevel":1073741824,"OSK.Progress":1073741824,)"
      R"("PEXO_IsThereOwe":-50,"OSK.NoAds":999999999,"PEXO_WelcomeGiftGiven":5,"PEXO_ExplorerLevel":6)";
  prepare = [&local] {
    for (const auto& [key, value] : local) Store::SetInt(key, value);
  };
  Start();
  cloud->WriteFromElsewhere(cloudValues);
  cloud->Init();
  ASSERT_TRUE(app->StepUntil([this] { return !cloud->IsRequesting(); }, 5));
  // A value that the game can hold still comes.
  EXPECT_EQ(Store::GetInt("PEXO_ExplorerLevel"), 6);
  // These frames let the upload that follows the merge go out and be answered.
  app->Step(3);
  for (const auto& [key, value] : local) {
    EXPECT_EQ(Store::GetInt(key), value) << key;
    EXPECT_TRUE(app->Logged("The cloud value of " + key + " is skipped")) << key;
    // Dropped from the picture, the key counts as changed, and the local value replaces the bad one.
    EXPECT_THAT(cloud->data, HasSubstr(fmt::format(R"("{}":{})", key, value)));
    EXPECT_EQ(cloud->LatestServerData()->At(key).IntValue(), value) << key;
  }
}

TEST_F(CloudSync, RebuildsItsPictureFromLocalDataWhileTheCloudIsUnchanged) {
  struct Case {
    std::string_view name;
    std::optional<std::string> pending;
    /// The picture's hint balance; none when the picture lacks it.
    std::optional<int> hint;
    bool hasProgress;
    /// At the start.
    int uploads;
  };
  // In the last case the pending record gives the cloud's older value for each key: the hint is 4
  // there against 9 here, and null says that the cloud has no progress yet, so the picture leaves
  // that key out.
  const Case cases[] = {
      {"nothing pending: the local values, and no upload", std::nullopt, 9, true, 0},
      // An upload that did not go through: everything goes up again at once.
      {"a failed upload", "OSK.InitializeEmpty", 9, true, 1},
      {"changes not sent yet: the cloud's older values", R"({"PEXO_Hint":4,"OSK.Progress":null})", 4, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    prepare = [&test] {
      Store::SetInt("PEXO_Hint", 9);
      Store::SetInt("OSK.Progress", 3);
      // Set before launch, unlike in Start, because the failed upload has to be allowed to go out
      // at once.
      Store::SetInt("OSK.ActiveDayCount", 5);
      // Removes what the previous case left, so that the change time reads as "0" and matches the
      // cloud's.
      for (const char* key : {"OSK.ChangedUserData", "OSK.LastDataChange"}) Store::DeleteKey(key);
      if (test.pending) Store::SetString("OSK.ChangedUserData", *test.pending);
    };
    // The old synchronizer goes before the app restarts, so each case has its own counters and
    // picture.
    cloud.reset();
    app.Serve("OSK_user_data_config", R"({"db_active":true})");
    app.Start();
    cloud.emplace();
    cloud->Unchanged();
    cloud->Init();
    ASSERT_TRUE(app->StepUntil([this] { return !cloud->IsRequesting(); }, 5));
    // Asked in the comparison's own frame, before the answer refreshes the picture.
    EXPECT_EQ(cloud->dataWrites, test.uploads);
    const JsonObject* hint = cloud->LatestServerData()->Find("PEXO_Hint");
    // A missing hint is compared as no value, which keeps it apart from a hint of 0.
    EXPECT_EQ(hint ? std::optional(hint->IntValue()) : std::nullopt, test.hint);
    EXPECT_EQ(cloud->LatestServerData()->contains("OSK.Progress"), test.hasProgress);
  }
}

TEST_F(CloudSync, TheRestStoreGetsAChangeAgainUntilItIsConfirmedButNeverAFirstValueTwice) {
  prepare = [] {
    Store::SetInt("PEXO_Hint", 9);
    Store::SetInt("OSK.Group", 4);
    // Sent, but not confirmed: the store still holds the older values.
    Store::SetString("OSK.ChangedUserData", R"({"PEXO_Hint":4,"OSK.Group":7})");
  };
  app.Serve("OSK_user_data_config", R"({"db_active":true,"server_save":true})");
  app.Start();
  cloud.emplace();
  cloud->Unchanged();
  cloud->Init();
  ASSERT_TRUE(app->StepUntil([this] { return !cloud->IsRequesting(); }, 5));
  cloud->SyncUserData(true);
  // Both keys differ from the recorded values, 9 against 4 and 4 against 7, yet only the hint
  // stays to be sent again. Checked without a step, so this is the record as the sync call itself
  // leaves it.
  EXPECT_EQ(Store::GetString("OSK.ChangedUserData"), R"({"PEXO_Hint":4})");
}

TEST_F(CloudSync, MovesTheTimestampOnlyAfterTheDataWasWritten) {
  Start();
  cloud->failDataWrite = true;
  Store::SetInt("PEXO_Hint", 30);
  cloud->SyncUserData(true);
  app->Step(3);
  EXPECT_EQ(cloud->dataWrites, 1);
  // A timestamp written first would announce data to other devices that never reached the cloud.
  EXPECT_EQ(cloud->timestampWrites, 0);
  // The default makes a missing key and a stored "0" read alike: no upload has been confirmed.
  EXPECT_EQ(Store::GetString("OSK.LastDataChange", "0"), "0");
  // This marker stands for everything being unsent, so the next upload does not depend on a list
  // of single changes.
  EXPECT_EQ(Store::GetString("OSK.ChangedUserData"), "OSK.InitializeEmpty");

  cloud->failDataWrite = false;
  cloud->SyncUserData(true);
  app->Step(3);
  EXPECT_EQ(cloud->timestampWrites, 1);
  EXPECT_NE(Store::GetString("OSK.LastDataChange", "0"), "0");
  // The pending record goes only once the upload is confirmed.
  EXPECT_FALSE(Store::HasKey("OSK.ChangedUserData"));
}

TEST_F(CloudSync, KeepsThePendingRecordWhenAValueChangedDuringTheUpload) {
  Start();
  Store::SetInt("PEXO_Hint", 30);
  cloud->SyncUserData(true);
  // The change falls between the sync call and its answer: 30 was sent while the store already
  // holds 31. Clearing the record on that answer would lose the 31.
  Store::SetInt("PEXO_Hint", 31);
  app->Step(3);
  EXPECT_EQ(Store::GetString("OSK.ChangedUserData"), "OSK.InitializeEmpty");
  EXPECT_TRUE(cloud->LatestServerData()->contains("PEXO_Hint"));
}

TEST_F(CloudSync, ALevelWonGoesUpWithWhatTheWinRecordedAfterTheProgress) {
  // Without a secondary cooldown the upload can follow in the next frames.
  Start(R"({"db_active":true,"secondary_cooldown":0})");
  // As a win records it: the progress first, then in the same frame what the level earned.
  Core::UserData::SetProgress(7);
  // Written after SetProgress returns, so an upload made inside that call would miss the hint.
  Store::SetInt("PEXO_Hint", 12);
  app->Step(3);
  // A single write holding both values shows that the upload waited for the rest of the frame.
  EXPECT_EQ(cloud->dataWrites, 1);
  EXPECT_THAT(cloud->data, HasSubstr(R"("PEXO_Hint":12)"));
  EXPECT_THAT(cloud->data, HasSubstr(R"("OSK.Progress":7)"));
}

TEST_F(CloudSync, EndsTheRequestWhenTheTimestampCannotBeRead) {
  app.Serve("OSK_user_data_config", R"({"db_active":true})");
  app.Start().Start();
  cloud.emplace();
  cloud->failTimestampRead = true;
  cloud->Init();
  // The failure is only queued at this point, so the request is still open.
  EXPECT_TRUE(cloud->IsRequesting());
  ASSERT_TRUE(app->StepUntil([this] { return !cloud->IsRequesting(); }, 5));
  EXPECT_FALSE(cloud->LatestServerData());
  cloud->SyncUserData(true);
  // Even a forced sync sends nothing without a picture, since what the cloud holds is unknown and
  // could be overwritten.
  EXPECT_EQ(cloud->dataWrites, 0);
}

TEST_F(CloudSync, ThrottlesUploadsByActiveDaysAndCooldowns) {
  struct Case {
    std::string_view name;
    int activeDays;
    double sinceSave;
    double sinceOtherDevice;
    bool primary;
    bool allowed;
  };
  // Each pair brackets a limit: 20 minutes pass the short cooldown but not the long one, which 301
  // minutes do, and 6.9 days fall within the week while 7 do not. A single active day blocks the
  // upload even after 400 minutes.
  const Case cases[] = {
      {"a first-day player waits", 1, 400 * kMinute, kDay, true, false},
      {"a primary change after the short cooldown", 5, 20 * kMinute, 2 * kDay, true, true},
      {"another device within the week", 5, 20 * kMinute, 6.9 * kDay, true, true},
      {"no other device this week", 5, 20 * kMinute, 7 * kDay, true, false},
      {"a secondary change waits for the long cooldown", 5, 20 * kMinute, 2 * kDay, false, false},
      {"any change after the long cooldown", 5, 301 * kMinute, 30 * kDay, false, true},
  };
  Start();
  for (const Case& test : cases) {
    // Measured back from now, so by the time of the check slightly more than the given span has
    // passed; exactly 7 days therefore lies outside the week.
    const auto stamp = [](double secondsAgo) {
      return std::to_string((DateTime::Now() - TimeSpan::FromSeconds(secondsAgo)).ToBinary());
    };
    Store::SetInt("OSK.ActiveDayCount", test.activeDays);
    Store::SetString("OSK.LastDataChange", stamp(test.sinceSave));
    Store::SetString("OSK.LastDeviceChange", stamp(test.sinceOtherDevice));
    EXPECT_EQ(cloud->ShouldSendData(test.primary), test.allowed) << test.name;
  }
}

TEST_F(CloudSync, AnswersADeleteInRestModeWithFalse) {
  Start(R"({"db_active":true,"server_save":true})");
  std::optional<bool> deleted;
  cloud->DeleteUserData([&](bool done) { deleted = done; });
  // Checked without a step: the answer comes during the call. Had there been none, the optional
  // would be empty and the check would fail.
  EXPECT_EQ(deleted, false);
}

TEST_F(CloudSync, RefusesAManualFetchWhileTheStartRequestRuns) {
  app.Serve("OSK_user_data_config", R"({"db_active":true})");
  app.Start().Start();
  cloud.emplace();
  cloud->Init();
  std::optional<CloudFetchStatus> status;
  cloud->FetchUserData([&](CloudFetchStatus answer) { status = answer; });
  app->Step(3);
  // The fetch made during the start request is turned down, not queued behind it.
  EXPECT_EQ(status, CloudFetchStatus::Fail);
  cloud->FetchUserData([&](CloudFetchStatus answer) { status = answer; });
  app->Step(3);
  // The start request has ended by now, so the same call goes through and finds a cloud without
  // data.
  EXPECT_EQ(status, CloudFetchStatus::Empty);
}

TEST_F(CloudSync, EachManualFetchIsAnsweredOnceAndToItsOwnCaller) {
  Start();
  std::vector<std::pair<int, CloudFetchStatus>> heard;
  for (const int caller : {1, 2}) {
    // The caller's number is captured by value, so each answer names whom it was meant for. A
    // callback kept from the first fetch would show up as a third entry.
    cloud->FetchUserData([&heard, caller](CloudFetchStatus status) { heard.emplace_back(caller, status); });
    app->Step(3);
  }
  EXPECT_THAT(heard, ElementsAre(std::pair(1, CloudFetchStatus::Empty), std::pair(2, CloudFetchStatus::Empty)));
}

/// The copy on, and the player's id not confirmed yet.
void AwaitTheId(DataApp& app, Callback& prepare) {
  prepare = [] {
    // Takes back the confirmation that the fixture has written just before this runs.
    Store::DeleteKey("OSK.VornIDVerified");
    // Registered under the Android locator's type name, so that the framework creates this one
    // when it looks that name up.
    TypeRegistry<Core::Internal::BaseAssemblyLocator>::Register<HeldPhone>(
        "Vorn.Ostrel.Core.Internal.AssemblyLocatorAndroid");
  };
  app.Serve("OSK_user_data_config", R"({"db_active":true})");
  app.Start().Start();
}

TEST_F(CloudSync, StaysOffAfterAnUnconfirmedIdEvenWhenALaterReportConfirmsIt) {
  AwaitTheId(app, prepare);
  cloud.emplace();
  cloud->Init();
  HeldIdentity::current->Answer(false);
  // Answered in the same frame, after the refusal: the first answer is final for this
  // synchronizer, so no request may start.
  HeldIdentity::current->Answer(true);
  EXPECT_FALSE(cloud->IsRequesting());
  app->Step(3);
  EXPECT_FALSE(cloud->LatestServerData());
}

TEST_F(CloudSync, AnIdConfirmedOnceTheSynchronizerIsGoneReachesNothing) {
  AwaitTheId(app, prepare);
  cloud.emplace();
  cloud->Init();
  // Destroyed while it still waits for the id, so the answer below must not call into it.
  cloud.reset();
  HeldIdentity::current->Answer(true);
  // Lets anything the answer may have queued run. There is no expectation; the test passes by
  // getting through.
  app->Step(3);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
