/*
 * Runs the Android side of the framework on a desktop, with the Java side replaced by JavaStandIn.
 * Calls go out through NativeBridgeAndroid or the Java classes, and the tests read them back from
 * the SDK log, or from UrlOpener for opened addresses. Each test needs a live TestApp built from
 * AndroidApp, as that links the Java bridge and registers the Android locator. Frames are stepped
 * before results are read, so that work from other threads can arrive.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/base/types/type_name.h"
#include "engine/net/url_opener.h"
#include "framework/core/core_app.h"
#include "framework/core/locator/assembly_locator_android.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/device/android/native_bridge_android.h"
#include "framework/device/android_app.h"
#include "platform/java/java_proxy.h"
#include "platform/java/java_stand_in.h"
#include "platform/sdk.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Core::Internal::ReflectionHelper;
using Platform::Java::JavaArgs;
using Platform::Java::JavaException;
using Platform::Java::JavaHandle;
using Platform::Java::JavaValue;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(NativeBridgeAndroid, KeepsTheActivityAndTheContextForTheRun) {
  TestApp app(AndroidApp());
  // The handle is taken once and compared with a second request, so a bridge that looked the
  // activity up anew and got another handle would fail here.
  const JavaHandle activity = NativeBridgeAndroid::CurrentActivity();
  ASSERT_TRUE(activity);
  EXPECT_EQ(NativeBridgeAndroid::CurrentActivity(), activity);
  EXPECT_EQ(NativeBridgeAndroid::Context(), NativeBridgeAndroid::Context());
  // A real call through the handle shows that it is usable, not merely non-null.
  EXPECT_EQ(activity->Call<std::string>("getPackageName"), SystemInfo::BundleId());
}

TEST(NativeBridgeAndroid, OpensTheSettingsScreenOfTheApplicationOnce) {
  TestApp app(AndroidApp());
  NativeBridgeAndroid::OpenSettings();
  app.Step();
  EXPECT_THAT(SdkCalls("java", "startActivity"),
              ElementsAre(fmt::format(R"({{"call":"startActivity","action":"android.settings.APPLICATION_DETAILS_)"
                                      R"(SETTINGS","data":"package:{}","type":"","package":"","categories":)"
                                      R"(["android.intent.category.DEFAULT"],"flags":268435456,"extras":{{}}}})",
                                      SystemInfo::BundleId())));
}

TEST(NativeBridgeAndroid, LetsJavaFailuresReachTheCaller) {
  // The app option makes the Uri class fail, so OpenSettings breaks off before it can start an
  // activity. The exception must pass through the bridge unchanged, as callers decide what a
  // failure means.
  TestApp app(AndroidApp(), {{"sdk.java.fail", "android.net.Uri"}});
  EXPECT_THROW(NativeBridgeAndroid::OpenSettings(), JavaException);
  EXPECT_THROW(NativeBridgeAndroid::CallStaticMethod<int>("android.os.Missing", "get"), JavaException);
  try {
    NativeBridgeAndroid::CurrentActivity()->Call("noSuchMethod");
    // FAIL returns from the test at once. It is reached only if the call did not throw, so the
    // catch block below cannot hide a missing exception.
    FAIL() << "a missing method was called";
  } catch (const JavaException& failure) {
    EXPECT_EQ(failure.JavaClass(), "java.lang.NoSuchMethodError");
    EXPECT_THAT(failure.what(), HasSubstr("noSuchMethod"));
  }
  // A frame passes first, so that an activity started in spite of the failure would have had time
  // to show up in the log.
  app.Step();
  EXPECT_TRUE(SdkCalls("java", "startActivity").empty());
}

TEST(AutoRotationDetectorAndroid, FollowsTheSystemSetting) {
  const std::pair<std::string, bool> cases[] = {{"0", false}, {"1", true}, {"2", false}, {"none", false}};
  for (const auto& [setting, enabled] : cases) {
    // The setting is handed over when the app is built, so each case needs an app of its own. Only
    // "1" means enabled; another number or text that is no number reads as disabled.
    TestApp app(AndroidApp(), {{"device.auto_rotate", setting}});
    auto& detector = ReflectionHelper::SharedInstance<Core::Internal::BaseAutoRotationDetector>();
    EXPECT_EQ(detector.AutoRotationEnabled(), enabled) << setting;
  }
}

/// The short name of the class that serves `Base`.
template <class Base>
std::string Served() {
  // Asks the locator for the registered type without creating the service, and drops the namespace
  // so that the names can be compared as short text. It needs a running app, whose locator gives
  // the answer.
  return SimpleTypeName(ReflectionHelper::GetServiceType<Base>().type);
}

TEST(AssemblyLocatorAndroid, AnswersAnAndroidClassForAllButTheTiersTheLogAndTheHostObject) {
  TestApp app(AndroidApp());
  // The order matters: each entry is compared with the name at the same position in the expected
  // list. A new service has to be added at the same place in both.
  const std::vector<std::string> served = {
      Served<Privacy::Internal::BaseNativeConsent>(),
      Served<Core::Internal::BaseAutoRotationDetector>(),
      Served<GameData::Internal::BaseCountryTierTracker>(),
      Served<Internal::BaseInAppRating>(),
      Served<Core::Internal::BaseLog>(),
      Served<Internal::BaseMailSender>(),
      Served<Core::BaseMonoManager>(),
      Served<Internal::BaseNativeData>(),
      Served<Internal::BaseNativeConsentBeggar>(),
      Served<Internal::BaseNativePopup>(),
      Served<BaseDeviceClassifier>(),
      Served<Internal::BaseNotificationManager>(),
      Served<Privacy::Internal::BaseGdprManager>(),
      Served<Internal::BaseBottomAreaBlocker>(),
      Served<BaseUserIdentification>(),
      Served<Cloud::BaseUserDataSynchronizer>(),
      Served<Internal::BaseNativeGallery>(),
      Served<Internal::BasePreciseLocale>(),
      Served<BaseSocialMediaManager>(),
      Served<BaseCrossPromotionManager>(),
  };
  EXPECT_THAT(served, ElementsAre("NativeConsentAndroid", "AutoRotationDetectorAndroid",
                                  "CountryTierTrackerPlaceholder", "InAppRatingAndroid", "LogPlaceholder",
                                  "MailSenderAndroid", "MonoManagerPlaceholder", "NativeDataAndroid",
                                  "NativeConsentBeggarAndroid", "NativePopupAndroid", "DeviceClassifierAndroid",
                                  "NotificationManagerAndroid", "GdprManagerAndroid", "BottomAreaBlockerAndroid",
                                  "UserIdentificationAndroid", "UserDataSynchronizerAndroid", "NativeGalleryAndroid",
                                  "PreciseLocaleAndroid", "SocialMediaManagerAndroid", "CrossPromotionManagerAndroid"));
}

TEST(JavaStandIn, CallsProxiesOnItsOwnThreadAndTheDispatcherBringsTheWorkBack) {
  TestApp app(AndroidApp());
  const std::thread::id mainThread = std::this_thread::get_id();
  // Atomic because the Java thread writes it while the main thread reads it. The other flag is a
  // plain bool, since the dispatcher is expected to write it on the main thread, where it is also
  // read.
  std::atomic<bool> ranOnJavaThread = false;
  bool ranOnMainThread = false;
  // The outer function runs on the Java thread and only notes where it is, then queues the inner
  // one. Both hold references to locals of this test, so they have to run before it ends.
  NativeBridgeAndroid::CurrentActivity()->Call("runOnUiThread", {Platform::Java::MakeRunnable([&] {
                                                 ranOnJavaThread = std::this_thread::get_id() != mainThread;
                                                 Misc::Internal::MainThreadDispatcher::Enqueue([&] {
                                                   ranOnMainThread = std::this_thread::get_id() == mainThread;
                                                 });
                                               })});
  // The frames give the Java thread's queued work a chance to run on the main thread; without them
  // the second flag would stay false.
  app.Step(2);
  EXPECT_TRUE(ranOnJavaThread);
  EXPECT_TRUE(ranOnMainThread);
}

TEST(JavaStandIn, OpensWebAddressesOnTheDesktopAndNothingElse) {
  TestApp app(AndroidApp());
  // Follows the path of real Android code: the text is parsed to a Uri, the Uri goes into a VIEW
  // intent, and the activity starts it.
  const auto view = [](std::string_view address) {
    const JavaHandle uri = Platform::Java::JavaClass("android.net.Uri").CallStatic<JavaHandle>("parse", {address});
    const JavaHandle intent =
        Platform::Java::JavaClass("android.content.Intent").New({"android.intent.action.VIEW", uri});
    NativeBridgeAndroid::CurrentActivity()->Call("startActivity", {intent});
  };
  view("https://example.org/a b");
  // A file address is no web address, so it must not reach the desktop's opener.
  view("file:///etc/passwd");
  app.Step(2);
  // The web address arrives as it was given, with its space unescaped.
  EXPECT_THAT(UrlOpener::Opened(), ElementsAre("https://example.org/a b"));
  // Both intents are still logged as Java calls, so the file address was held back after
  // startActivity and not before it.
  EXPECT_EQ(SdkCalls("java", "startActivity").size(), 2);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
