/*
 * Runs the Android cloud-save and sign-in code against a Java side whose answers are scripted
 * through the "sdk.java" settings. A fixture brings the framework up to a quiet state, and a small
 * recorder turns each callback into a text, so that a test compares one list. Answers come only
 * while the app is stepped, so each check follows a wait. The tests cover which callback is
 * raised, when a further call is dropped, and how long a silent plug-in is waited for.
 */
#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "framework/core/user/user_identification.h"
#include "framework/device/android/native_services_android.h"
#include "framework/device/android_app.h"
#include "framework/device/cloud/user_data_synchronizer.h"
#include "framework/device/cloud/user_data_synchronizer_android.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Cloud::UserDataSynchronizer;
using Cloud::UserDataSynchronizerAndroid;

/// The framework on the phone, once the player is signed in and the start-up request has ended.
class Phone : public TestApp {
 public:
  // The wait also covers a request still running from start-up, since an operation that is busy
  // drops a further call. The limit of 2 and the discarded result let a test with a silent plug-in
  // begin all the same.
  explicit Phone(Settings::Values settings = {}) : TestApp(AndroidApp(), std::move(settings)) {
    // A silent plug-in never confirms the id.
    static_cast<void>(
        StepUntil([] { return UserIdentification::IsVerified() && !UserDataSynchronizer::IsRequesting(); }, 2));
  }
};

/// Which of a read's three answers came.
struct Answers {
  std::vector<std::string> heard;

  // The callback holds `this`, so the object must stay in place until the calls that received it
  // have answered.
  Cloud::BaseUserDataSynchronizer::TextCallback Success() {
    return [this](const std::string& text) { heard.push_back("success " + text); };
  }
  Callback Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }
};

TEST(UserDataSynchronizerAndroid, AnswersEmptyForAnEmptySlotAndDropsACallWhileBusy) {
  Phone app;
  auto& cloud = UserDataSynchronizer::Instance();
  Answers answers;
  cloud.GetCloudData(answers.Success(), answers.Note("empty"), answers.Note("fail"));
  // Reading and writing are separate operations: this write is accepted although the read before
  // it has not answered yet.
  cloud.SetCloudData({{"PEXO_Hint", 4}}, answers.Note("written"), answers.Note("write failed"));
  // Arrives while the first write is running, so it is dropped whole: neither of its callbacks is
  // raised, and the slot keeps 4.
  cloud.SetCloudData({{"PEXO_Hint", 5}}, answers.Note("second written"), answers.Note("second failed"));
  app.Wait(0.5);
  cloud.GetCloudData(answers.Success(), answers.Note("empty"), answers.Note("fail"));
  app.Wait(0.5);
  EXPECT_THAT(answers.heard, testing::ElementsAre("empty", "written", R"(success {"PEXO_Hint":4})"));
}

TEST(UserDataSynchronizerAndroid, OnlyATimestampAnswerCanStartTheNextCallOfItsOperation) {
  Phone app;
  auto& cloud = UserDataSynchronizer::Instance();
  Answers answers;
  cloud.GetLastCloudUpdateTimestamp(
      [&](const std::string&) {
        answers.heard.push_back("timestamp");
        // The operation is already free when its success callback runs, so this second call goes
        // through and adds "success " with an empty text.
        cloud.GetLastCloudUpdateTimestamp(answers.Success(), answers.Note("fail"));
      },
      answers.Note("fail"));
  cloud.GetCloudData(
      answers.Success(),
      [&] {
        answers.heard.push_back("empty");
        // The read still counts as busy inside its own callback, so this call is dropped and
        // neither "empty again" nor "fail" is heard.
        cloud.GetCloudData(answers.Success(), answers.Note("empty again"), answers.Note("fail"));
      },
      answers.Note("fail"));
  app.Wait(1);
  // The timestamp and the read run side by side, so the order between their answers is left open.
  EXPECT_THAT(answers.heard, testing::UnorderedElementsAre("timestamp", "success ", "empty"));
}

TEST(UserDataSynchronizerAndroid, FailsACallThatThePlugInLeavesUnanswered) {
  Phone app({{"sdk.java.play_games_slots", "silent"}});
  auto& cloud = UserDataSynchronizer::Instance();
  Answers answers;
  cloud.GetLastCloudUpdateTimestamp(answers.Success(), answers.Note("fail"));
  // The two waits enclose the limit: one second before it nothing has been heard, one second past
  // it the failure has.
  app.Wait(UserDataSynchronizerAndroid::kAnswerTimeoutSeconds - 1);
  EXPECT_TRUE(answers.heard.empty());
  app.Wait(2);
  EXPECT_THAT(answers.heard, testing::ElementsAre("fail"));
  // The operation is free again.
  cloud.GetLastCloudUpdateTimestamp(answers.Success(), answers.Note("fail again"));
  app.Wait(UserDataSynchronizerAndroid::kAnswerTimeoutSeconds + 1);
  EXPECT_THAT(answers.heard, testing::ElementsAre("fail", "fail again"));
}

TEST(UserDataSynchronizerAndroid, PassesAServiceFailureToTheFailureCallback) {
  Phone app({{"sdk.java.play_games_slots", "fail"}});
  Answers answers;
  UserDataSynchronizer::Instance().GetCloudData(answers.Success(), answers.Note("empty"), answers.Note("fail"));
  app.Wait(0.5);
  EXPECT_THAT(answers.heard, testing::ElementsAre("fail"));
}

TEST(NativeServicesAndroid, CountsOnlyFailedAutomaticSignIns) {
  TestApp app(AndroidApp(), {{"sdk.java.play_games_sign_in", "fail"}});
  app.Wait(2);
  // The failed sign-in of the start-up has been counted before the test makes a call of its own.
  EXPECT_EQ(Store::GetInt(NativeServicesAndroid::ANDROID_SIGN_IN_TRY_COUNT), 1);
  int failures = 0;
  // With `true` the call is not an automatic one: its failure reaches the callback later but
  // leaves the count at 1.
  EXPECT_FALSE(NativeServicesAndroid::EnsureSignedIn([] { FAIL() << "signed in"; }, true, [&] { ++failures; }));
  app.Wait(2);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Store::GetInt(NativeServicesAndroid::ANDROID_SIGN_IN_TRY_COUNT), 1);
  // An automatic check after a sign-in of the run goes on at once.
  EXPECT_TRUE(NativeServicesAndroid::EnsureSignedIn([] {}, false));
}

TEST(NativeServicesAndroid, AnswersTheEmptyTextWhenTheAppSetTaskFails) {
  for (const std::string failure : {"", "fail"}) {
    TestApp app(AndroidApp(), {{"sdk.java.app_set", failure}});
    // The optional tells "no answer yet" from an answer that is an empty text.
    std::optional<std::string> id;
    NativeServicesAndroid::GetAppSetId([&](const std::string& answer) { id = answer; });
    ASSERT_TRUE(app.StepUntil([&] { return id.has_value(); }, 2)) << failure;
    EXPECT_EQ(id->empty(), !failure.empty()) << failure;
  }
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
