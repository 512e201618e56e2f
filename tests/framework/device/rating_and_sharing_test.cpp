#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/net/url_opener.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/assembly_locator_android.h"
#include "framework/core/log/log.h"
#include "framework/core/services/in_app_rating.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/device/media/social_media_manager.h"
#include "platform/java/java_stand_in.h"
#include "platform/sdk.h"
#include "support/sdk_log.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Core::AppPauseTracker;
using Core::PauseReason;
using testing::ElementsAre;
using testing::HasSubstr;

AppDefinition AndroidApp() {
  return Core::CoreApp([] {
    Platform::Sdk<Platform::Java::JavaBridge>::Link<Platform::Java::JavaStandIn>();
    TypeRegistry<Core::Internal::BaseAssemblyLocator>::Register<Core::Internal::AssemblyLocatorAndroid>(
        std::string(Core::Internal::AssemblyLocatorAndroid::kTypeName));
  });
}

TEST(InAppRatingAndroid, RunsTheReviewFlowAndPausesTheGameMeanwhile) {
  for (const auto& [failing, heard, line] : std::vector<std::tuple<std::string, bool, std::string>>{
           {"", true, ""},
           {"request", false, "Error requesting review status: INTERNAL_ERROR"},
           {"launch", false, "Error requesting user review: INTERNAL_ERROR"}}) {
    SCOPED_TRACE(failing);
    TestApp app(AndroidApp(), {{"sdk.java.review", failing}});
    Core::Log::SetLogRate(Core::LogLevel::Info);
    std::optional<bool> answer;
    InAppRating::Request([&](bool result) { answer = result; });
    // Checked before the app takes a step: the pause must begin with the request itself, not with
    // the review window.
    EXPECT_TRUE(HasAny(AppPauseTracker::PauseReason(), PauseReason::InAppRating));
    ASSERT_TRUE(app.StepUntil([&] { return answer.has_value(); }, 3));
    EXPECT_EQ(answer, heard);
    // The pause has to be lifted by the time of the answer in the failing cases too, or the game
    // would stay paused.
    EXPECT_FALSE(HasAny(AppPauseTracker::PauseReason(), PauseReason::InAppRating));
    // A failed request ends the flow before the launch, so no launch is recorded; a failed launch
    // has still been attempted once.
    EXPECT_EQ(SdkCalls("java", "review_launch").size(), failing == "request" ? 0U : 1U);
    if (!line.empty()) EXPECT_TRUE(app.Logged(line));
  }
}

TEST(SocialMediaManagerAndroid, HandsATextOrAPictureToTheDesktopAsOneFile) {
  TestApp app(AndroidApp());
  // The leading dashes are part of the text and must arrive in the file unchanged.
  SocialMediaManager::Share("--help me find seven differences");
  app.Step(2);
  ASSERT_FALSE(UrlOpener::Opened().empty());
  // Cuts off the 7 characters of the scheme to get a path that can be read; the picture below uses
  // the plain number.
  const std::string shared = UrlOpener::Opened().back().substr(std::string_view("file://").size());
  EXPECT_EQ(Files::Read(shared), "--help me find seven differences");

  SocialMediaManager::Share(std::string_view("\x89PNG picture"), "../level.png");
  SocialMediaManager::Share(std::string_view("\x89PNG picture"), "../level.png");
  app.Step(2);
  // The slash of the given name becomes an underscore and another is put in front, so
  // "../level.png" stays inside the gallery folder.
  EXPECT_THAT(UrlOpener::Opened().back(), HasSubstr("/gallery/_.._level.png"));
  EXPECT_EQ(Files::Read(UrlOpener::Opened().back().substr(7)), "\x89PNG picture");
  // Sharing the same picture under the same name twice saves it once, yet opens the share dialog
  // both times.
  EXPECT_EQ(SdkCalls("java", "save_image").size(), 1U);
  EXPECT_THAT(SdkCalls("java", "share"),
              ElementsAre(HasSubstr("\"title\":\"Share to\""), HasSubstr("\"title\":\"Share Image\""),
                          HasSubstr("\"title\":\"Share Image\"")));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
