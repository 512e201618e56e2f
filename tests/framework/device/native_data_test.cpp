/*
 * Checks what the framework reads from an Android phone: app and display facts, the safe area,
 * storage sizes, the update check, the locale, the device tier and the strip that blocks touches
 * at the bottom. Most tests describe a phone through the settings given to TestApp, then call the
 * static readers while that app lives, so each table row builds its own app. Tablet detection,
 * tier parsing and graphics names are plain functions and run without one. Failures are provoked
 * by naming a Java class in "sdk.java.fail"; the tests then look at the fallback value, the log or
 * the exception.
 */
#include "framework/device/native_data/native_data.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/base/system/system_info.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "engine/ui/event_system.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/services/device_classifier_android.h"
#include "framework/core/startup/super_user.h"
#include "framework/device/android_app.h"
#include "framework/device/location/precise_locale.h"
#include "framework/device/native_data/native_data_android.h"
#include "framework/device/views/base_bottom_area_blocker.h"
#include "support/sdk_log.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Core::Store;
using Internal::DeviceClassifierAndroid;
using Internal::NativeDataAndroid;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(NativeDataAndroid, ReadsThePhoneThatTheSettingsDescribe) {
  TestApp app(AndroidApp(), {{"device.version_code", "417"},
                             {"device.font_scale", "1.15"},
                             {"device.dark_mode", "true"},
                             {"device.installer", "com.sec.android.app.samsungapps"}});
  EXPECT_EQ(NativeData::VersionCode(), "417");
  // The scale is reduced to a step around the normal size: 1.15 reads as 1, just as 1.3 does
  // below, while 1 reads as 0 and 0.85 as -1.
  EXPECT_EQ(NativeData::FontSize(), 1);
  EXPECT_EQ(NativeData::DisplaySize(), 0);
  EXPECT_TRUE(NativeData::IsDarkModeOn());
  EXPECT_EQ(NativeData::InstallerPackageName(), "com.sec.android.app.samsungapps");
  EXPECT_EQ(NativeData::InstallSource(), Store::Samsung);
  // The address stays the Play Store's although the installer here is Samsung's: it is built from
  // the bundle id, not from the install source.
  EXPECT_EQ(NativeData::StoreURL(), "https://play.google.com/store/apps/details?id=" + SystemInfo::BundleId());
  EXPECT_TRUE(app.Logged("Initiating package name: com.sec.android.app.samsungapps"));
}

TEST(NativeDataAndroid, FollowsTheFontScaleTheDisplaySizeAndTheInstallerOfEachPhone) {
  struct Case {
    const char* fontScale;
    const char* displayZoom;
    // One expected step serves both the font scale and the display zoom, so each row has to move
    // the two in the same direction.
    int size;
    const char* installer;
    const char* sdkLevel;
    Store store;
  };
  for (const auto& [fontScale, displayZoom, size, installer, sdkLevel, store] :
       {Case{"0.85", "0.9", -1, "com.android.vending", "34", Store::PlayStore},
        Case{"1", "1", 0, "com.amazon.venezia", "29", Store::Amazon},
        Case{"1.3", "1.15", 1, "none", "34", Store::Unknown}}) {
    TestApp app(AndroidApp(), {{"device.font_scale", fontScale},
                               {"device.display_zoom", displayZoom},
                               {"device.installer", installer},
                               {"device.sdk_level", sdkLevel}});
    EXPECT_EQ(NativeData::FontSize(), size) << fontScale;
    EXPECT_EQ(NativeData::DisplaySize(), size) << displayZoom;
    EXPECT_EQ(NativeData::InstallSource(), store) << installer;
    // Before Android 11 the installer comes from the older call.
    EXPECT_EQ(app.Logged("Installer package name: "), std::string_view(sdkLevel) == "29") << sdkLevel;
  }
}

TEST(NativeDataAndroid, TheSafeAreaLeavesOutTheCutOutFromAndroid9On) {
  struct Case {
    const char* sdkLevel;
    const char* cutout;
    Rect safeArea;
  };
  TestApp probe(AndroidApp());
  // The size is read while an app runs, and the expected rectangles are built from it, so the rows
  // hold at whatever size the tests run.
  const auto [w, h] = std::pair(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  for (const auto& [sdkLevel, cutout, safeArea] :
       {Case{"27", "80,0,0,0", {0, 0, w, h}}, Case{"34", "", {0, 0, w, h}}, Case{"34", "80,0,0,0", {0, 0, w, h - 80}},
        Case{"30", "100,40,10,20", {10, 40, w - 30, h - 140}}}) {
    TestApp app(AndroidApp(), {{"device.sdk_level", sdkLevel}, {"device.cutout", cutout}});
    // The cut-out lists top, bottom, left and right, and y counts from the bottom. For
    // "100,40,10,20" the area starts at x 10 and y 40, loses 10 + 20 = 30 of its width and 100 +
    // 40 = 140 of its height.
    EXPECT_EQ(NativeData::SafeArea(), safeArea) << sdkLevel << " " << cutout;
    // Only the row with API 34 and an empty cut-out logs this. The API 27 row never gets as far as
    // asking for one, so its area stays the whole screen even with 80 set.
    EXPECT_EQ(app.Logged("Display cutout is null"), std::string_view(sdkLevel) == "34" && !*cutout);
  }
}

TEST(NativeDataAndroid, CallsATabletByItsDiagonalItsShapeAndItsName) {
  struct Case {
    glm::ivec2 pixels;
    float dpi;
    const char* model;
    bool tablet;
  };
  for (const auto& [pixels, dpi, model, tablet] : {
           Case{{1200, 1920}, 240, "Pixel C", true},          // 9.4 inches
           Case{{1080, 2340}, 400, "Galaxy Tab A", true},     // 6.4 inches
           Case{{1080, 2340}, 400, "Galaxy A52", false},      // the same without the word
           Case{{1080, 2376}, 320, "Phone", false},           // 8.2 inches, but long
           Case{{1080, 2376}, 320, "HUAWEI MatePad", true},   //
           Case{{720, 1280}, 320, "Galaxy Tab Mini", false},  // 4.6 inches
       }) {
    // The diagonal is the root of the squared sides over the dpi: 1200 by 1920 gives 2264 pixels,
    // and 2264 / 240 = 9.4 inches. The name can make a tablet of a 6.4 inch screen or of a long
    // one (2376 / 1080 = 2.2), but not of one with 4.6 inches.
    EXPECT_EQ(NativeDataAndroid::IsTabletDisplay(pixels, Vec2(dpi), model), tablet) << model;
  }
}

TEST(NativeDataAndroid, WithoutTheStoragePlugInEverySizeIsZeroAndLogged) {
  TestApp app(AndroidApp(),
              {{"sdk.java.fail", "com.ostrel.nativefilemanager.NativeFileManager"}, {"app.debug", "true"}});
  // A missing plug-in must not throw at the caller here; the zero is the whole answer, and only
  // the log tells it from an empty folder.
  EXPECT_EQ(NativeData::AppSize(), 0);
  EXPECT_TRUE(app.Logged("Failed to get app size: "));
  // Each value asks the plug-in for itself alone.
  EXPECT_FALSE(app.Logged("Failed to get cache size: "));
  EXPECT_EQ(NativeData::CacheSize(), 0);
  EXPECT_TRUE(app.Logged("Failed to get cache size: "));
  EXPECT_EQ(NativeData::PrefsCount(), 0);
  EXPECT_EQ(NativeData::PrefsFileSize(), 0);
}

TEST(NativeDataAndroid, TheStoragePlugInMeasuresTheDataFolder) {
  TestApp app(AndroidApp());
  // Gives the store an entry to count. The count below is checked as at least 1, because the
  // framework may keep entries of its own.
  Glimmet::Store::SetInt("a", 1);
  app.Step();
  EXPECT_GT(NativeData::DataSize(), 0);
  EXPECT_GT(NativeData::AppSize(), 0);
  EXPECT_GE(NativeData::PrefsCount(), 1);
}

TEST(NativeDataAndroid, TheUpdateCheckAnswersOnTheMainThreadLater) {
  struct Case {
    const char* store;
    const char* missing;
    bool available;
    const char* logged;
  };
  // The four rows are no update, an update, a check that fails, and a factory class that cannot be
  // reached. Both kinds of failure answer false, so a caller always gets its callback and only the
  // log tells why.
  for (const auto& [store, missing, available, logged] :
       {Case{"", "", false, "Update check successful"}, Case{"available", "", true, "Update check successful"},
        Case{"fail", "", false, "Update check failed"},
        Case{"", "com.google.android.play.core.appupdate.AppUpdateManagerFactory", false,
             "Error checking for updates: "}}) {
    SCOPED_TRACE(std::string(store) + missing);
    TestApp app(AndroidApp(), {{"sdk.java.app_update", store}, {"sdk.java.fail", missing}, {"app.debug", "true"}});
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<bool> answer;
    NativeData::GetIsUpdateAvailableAsync([&](bool isAvailable) {
      // The answer is kept only when it comes on the main thread. A callback from another thread
      // would leave it empty, and the wait below would run out and fail the test.
      if (std::this_thread::get_id() == mainThread) answer = isAvailable;
    });
    // Nothing may be answered inside the call itself; the callback needs at least one step of the
    // app.
    EXPECT_FALSE(answer);
    ASSERT_TRUE(app.StepUntil([&] { return answer.has_value(); }, 2));
    EXPECT_EQ(*answer, available);
    EXPECT_TRUE(app.Logged(logged));
  }
}

TEST(PreciseLocaleAndroid, AnswersTheDevicesRegionLanguageAndCurrency) {
  TestApp app(AndroidApp(), {{"device.region", "BR"}, {"device.language", "Portuguese"}});
  EXPECT_EQ(PreciseLocale::GetRegion(), "BR");
  // The setting holds the language's name, and the reader gives its two-letter code; the id below
  // joins that code and the region with an underscore.
  EXPECT_EQ(PreciseLocale::GetLanguage(), "pt");
  EXPECT_EQ(PreciseLocale::GetLanguageID(), "pt_BR");
  EXPECT_EQ(PreciseLocale::GetCurrencyCode(), "BRL");
  EXPECT_EQ(PreciseLocale::GetCurrencySymbol(), "R$");
}

TEST(PreciseLocaleAndroid, AMissingPlugInFailsTowardsTheCaller) {
  TestApp app(AndroidApp(), {{"sdk.java.fail", "com.kokosoft.preciselocale.PreciseLocale"}});
  // Unlike the storage sizes, which turn a missing plug-in into zero, the locale lets the Java
  // exception through, so callers on Android have to be ready for it.
  EXPECT_THROW(PreciseLocale::GetRegion(), Platform::Java::JavaException);
}

TEST(PreciseLocale, ElsewhereIsTheUnitedStates) {
  // The region is set to Germany on purpose: outside Android the setting is not looked at, and the
  // fixed answers are "US" and "$".
  TestApp app(Core::CoreApp(), {{"device.region", "DE"}});
  EXPECT_EQ(PreciseLocale::GetRegion(), "US");
  EXPECT_EQ(PreciseLocale::GetCurrencySymbol(), "$");
  EXPECT_EQ(DeviceClassifier::GetDeviceType(), DeviceClass::Unknown);
}

TEST(DeviceClassifierAndroid, RatesMemoryGraphicsAndVersion) {
  struct Case {
    const char* memory;
    const char* gpuVendor;
    const char* gpuName;
    const char* sdkLevel;
    const char* config;
    DeviceClass tier;
  };
  // 6 GB, unknown graphics, API 33: 22.5 + 20 + 28.29; 8 GB, a score of 80, API 35: 30 + 32 + 30.
  for (const auto& [memory, gpuVendor, gpuName, sdkLevel, config, tier] : {
           // Memory gives 6 / 8 of 30, unknown graphics count as 50 at a weight of 0.4, and the
           // version gives 33 / 35 of 30. The sum, 70.79, is below 75 and so the second tier; the
           // next row reaches 92 and the first.
           Case{"6144", "Nobody", "Unknown GPU", "33", "", DeviceClass::Tier2},
           Case{"8192", "ARM", "Mali-G78 MC24", "35", "", DeviceClass::Tier1},
           Case{"8192", "Qualcomm", "Adreno (TM) 660", "35", "", DeviceClass::Tier1},
           Case{"1024", "Qualcomm", "Adreno (TM) 506", "24", "", DeviceClass::Tier3},
           // A bound of 0 reads as 8: 3.75 + 20 + 30 = 53.75.
           Case{"1024", "Nobody", "Unknown", "35", R"({"androidConfig":{"memory_upper_bound":0}})", DeviceClass::Tier2},
           // Graphics alone, 50 at its weight: a score of exactly 75 and exactly 50 is the better tier.
           Case{"8192", "Nobody", "Unknown", "35",
                R"({"androidConfig":{"memory_coefficient":0,"gpu_coefficient":1.5,"api_level_coefficient":0}})",
                DeviceClass::Tier1},
           Case{"8192", "Nobody", "Unknown", "35",
                R"({"androidConfig":{"memory_coefficient":0,"gpu_coefficient":1,"api_level_coefficient":0}})",
                DeviceClass::Tier2},
       }) {
    TestApp app(AndroidApp(), {{"device.memory", memory},
                               {"device.gpu_vendor", gpuVendor},
                               {"device.gpu_name", gpuName},
                               {"device.sdk_level", sdkLevel}});
    // The override has to be in place before the type is asked for below. Rows with an empty
    // config leave the dictionary alone and are rated with the default weights and bounds.
    if (*config) Admin::SuperUser::ModifiedParametersDict()[std::string(BaseDeviceClassifier::CONFIG_KEY)] = config;
    EXPECT_EQ(DeviceClassifier::GetDeviceType(), tier) << memory << " " << gpuName;
  }
}

TEST(DeviceClassifierAndroid, ReadsTheTiersOnlyWhenTheyAreAnObjectOfNumbers) {
  EXPECT_EQ(DeviceClassifierAndroid::ReadTiers(R"({"A b": 80, "C d": 12.5})"),
            (std::map<std::string, float>{{"A b", 80}, {"C d", 12.5f}}));
  // One bad value spoils the whole table: the row with a good 80 beside a null gives an empty map,
  // not a map with one entry.
  for (const char* invalid : {"", "[1, 2]", R"({"A b": "high"})", R"({"A b": 80, "C": null})", "{"}) {
    EXPECT_TRUE(DeviceClassifierAndroid::ReadTiers(invalid).empty()) << invalid;
  }
  // Vendor and name are joined into one key after the name is normalised: the "MC" of a core count
  // becomes "MP", and "(TM)" is dropped together with its space.
  EXPECT_EQ(DeviceClassifierAndroid::GpuKey("ARM", "Mali-G78 MC24"), "ARM Mali-G78 MP24");
  EXPECT_EQ(DeviceClassifierAndroid::GpuKey("Qualcomm", "Adreno (TM) 740"), "Qualcomm Adreno 740");
}

TEST(BottomAreaBlockerAndroid, KeepsOneStripThatSwallowsTheTouchesUnderIt) {
  TestApp app(AndroidApp());
  auto& blocker = Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseBottomAreaBlocker>();
  // The instance is shared, so any strip it may already hold is removed first. With no view there,
  // this call reaches no Java code, which is why a single destroyView is counted further down.
  blocker.Destroy();
  blocker.Show();
  blocker.Create(120);
  // A strip already exists, so this call changes nothing: the log holds one createView, and the
  // height stays 120 rather than 200.
  blocker.Create(200);
  app.Step(2);
  EXPECT_THAT(SdkCalls("java", "CustomNativeView.createView"), ElementsAre(HasSubstr(R"("height":120)")));
  const Ref<RectTransform> strip = Shown("TouchBlocker");
  ASSERT_TRUE(strip);
  const Rect bounds = strip->ScreenBounds();
  EXPECT_NEAR(bounds.height, 120, 1);
  // Screen coordinates start at the bottom, so 0 puts the strip against the lower edge.
  EXPECT_EQ(bounds.y, 0);
  // The strip is the first thing that a touch there meets, above the game and the framework's overlays.
  const auto hits = EventSystem::RaycastAll({Screen::Width() / 2.0f, 60});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&hits.front()->GetNode(), &strip->GetNode());

  // Hiding takes the strip off the screen but keeps the native view; only Destroy below gives it
  // up.
  blocker.Hide();
  app.Step(2);
  EXPECT_FALSE(Shown("TouchBlocker"));
  blocker.Destroy();
  app.Step(2);
  EXPECT_THAT(SdkCalls("java", "CustomNativeView.destroyView"), testing::SizeIs(1));

  // Once destroyed, the next strip takes its own height.
  blocker.Create(200);
  app.Step(2);
  // The log of Java calls runs on through the test, so the first strip's entry is still listed
  // before the new one.
  EXPECT_THAT(SdkCalls("java", "CustomNativeView.createView"),
              ElementsAre(HasSubstr(R"("height":120)"), HasSubstr(R"("height":200)")));
  // Show is not called again: a newly created strip is visible even though the one before it was
  // hidden.
  ASSERT_TRUE(Shown("TouchBlocker"));
  EXPECT_NEAR(Shown("TouchBlocker")->ScreenBounds().height, 200, 1);
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
