#include "framework/device/native_data/native_data_android.h"

#include <cmath>

#include "engine/base/engine_log.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/settings.h"
#include "engine/base/system/system_info.h"
#include "engine/render/screen.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/device/android/native_bridge_android.h"
#include "platform/java/java_proxy.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

using Core::Log;
using Core::Store;
using Misc::Internal::MainThreadDispatcher;
using Platform::Java::JavaArgs;
using Platform::Java::JavaClass;
using Platform::Java::JavaHandle;
using Platform::Java::JavaValue;
namespace Tag = Core::Internal::Tag;

constexpr float kTabletInches = 7;
constexpr float kLargePhoneInches = 6;
constexpr float kTabletSideRatio = 2;
constexpr int kCutoutLevel = 28;
constexpr int32_t kUpdateAvailable = 2;
constexpr std::string_view kDefaultWebStore = "https://play.google.com";
constexpr std::string_view kFileManager = "com.ostrel.nativefilemanager.NativeFileManager";

JavaHandle Activity() {
  return NativeBridgeAndroid::CurrentActivity();
}

JavaHandle Configuration() {
  return Activity()->Call<JavaHandle>("getResources")->Call<JavaHandle>("getConfiguration");
}

int Compare(auto value, auto standard) {
  return value < standard ? -1 : value > standard ? 1 : 0;
}

template <class T>
T Measure(std::string_view method, std::string_view failure) {
  try {
    return NativeBridgeAndroid::CallStaticMethod<T>(kFileManager, method, {NativeBridgeAndroid::Context()});
  } catch (const std::exception& error) {
    Log::Error(Tag::DATA, std::string(failure) + error.what());
    return 0;
  }
}

void AnswerOnMainThread(std::function<void(bool)> callback, bool available) {
  MainThreadDispatcher::Enqueue([callback = std::move(callback), available] {
    if (callback) SafeInvoke(callback, available);
  });
}

}  // namespace

std::string NativeDataAndroid::GetVersionCode() const {
  const JavaHandle info = Activity()
                              ->Call<JavaHandle>("getPackageManager")
                              ->Call<JavaHandle>("getPackageInfo", {SystemInfo::BundleId(), 0});
  return std::to_string(info->Get<int32_t>("versionCode"));
}

std::string NativeDataAndroid::GetStoreURL() const {
  return Settings::Text("store.web_url", kDefaultWebStore) + "/store/apps/details?id=" + SystemInfo::BundleId();
}

bool NativeDataAndroid::IsTabletDisplay(glm::ivec2 pixels, Vec2 dpi, const std::string& model) {
  const auto width = static_cast<float>(pixels.x);
  const auto height = static_cast<float>(pixels.y);
  const float diagonal = std::sqrt(std::pow(height / dpi.y, 2.0f) + std::pow(width / dpi.x, 2.0f));
  const float ratio = std::max(width, height) / std::min(width, height);
  if (diagonal >= kTabletInches && ratio < kTabletSideRatio) return true;
  if (diagonal < kLargePhoneInches) return false;
  const std::string lower = ToLower(model);
  return Contains(lower, " pad") || Contains(lower, " tab") || Contains(lower, " matepad");
}

bool NativeDataAndroid::GetIsTablet() const {
  const JavaHandle metrics = JavaClass("android.util.DisplayMetrics").New();
  Activity()
      ->Call<JavaHandle>("getWindowManager")
      ->Call<JavaHandle>("getDefaultDisplay")
      ->Call("getMetrics", {metrics});
  return IsTabletDisplay(GetScreenSize(), {metrics->Get<float>("xdpi"), metrics->Get<float>("ydpi")},
                         SystemInfo::DeviceModel());
}

bool NativeDataAndroid::GetIsDarkModeOn() const {
  const int32_t uiMode = Configuration()->Get<int32_t>("uiMode");
  const JavaClass configuration("android.content.res.Configuration");
  return (uiMode & configuration.GetStatic<int32_t>("UI_MODE_NIGHT_MASK")) ==
         configuration.GetStatic<int32_t>("UI_MODE_NIGHT_YES");
}

int NativeDataAndroid::GetFontSize() const {
  return Compare(Configuration()->Get<float>("fontScale"), 1.0f);
}

int NativeDataAndroid::GetDisplaySize() const {
  const JavaHandle metrics = Activity()->Call<JavaHandle>("getResources")->Call<JavaHandle>("getDisplayMetrics");
  const int32_t stable = JavaClass(metrics->ClassName()).GetStatic<int32_t>("DENSITY_DEVICE_STABLE");
  return Compare(metrics->Get<int32_t>("densityDpi"), stable);
}

std::string NativeDataAndroid::GetInstallerPackageName() const {
  try {
    const JavaHandle manager = Activity()->Call<JavaHandle>("getPackageManager");
    try {
      const std::string name = manager->Call<JavaHandle>("getInstallSourceInfo", {SystemInfo::BundleId()})
                                   ->Call<std::string>("getInitiatingPackageName");
      EngineLog::Info("Initiating package name: " + name);
      return name;
    } catch (const std::exception&) {
      // Systems before Android 11 have only the older call.
      const std::string name = manager->Call<std::string>("getInstallerPackageName", {SystemInfo::BundleId()});
      EngineLog::Info("Installer package name: " + name);
      return name;
    }
  } catch (const std::exception& error) {
    EngineLog::Info(std::string("Failed to get store info: ") + error.what());
    return {};
  }
}

Store NativeDataAndroid::StoreOfInstaller(const std::string& installer) {
  if (installer == "com.android.vending") return Store::PlayStore;
  if (installer == "com.amazon.venezia") return Store::Amazon;
  if (installer == "com.huawei.appmarket") return Store::Huawei;
  if (installer == "com.sec.android.app.samsungapps") return Store::Samsung;
  if (installer == "com.xiaomi.market") return Store::Xiaomi;
  return Store::Unknown;
}

Store NativeDataAndroid::GetPackageSource() const {
  try {
    return StoreOfInstaller(GetInstallerPackageName());
  } catch (const std::exception& error) {
    EngineLog::Info(std::string("Failed to get store info: ") + error.what());
    return Store::PlayStore;
  }
}

void NativeDataAndroid::GetIsUpdateAvailableAsync(std::function<void(bool)> callback) const {
  const auto failed = [](const std::exception& error) {
    Log::Error(Tag::DATA, fmt::format("Error checking for updates: {}", error.what()));
  };
  try {
    const JavaHandle manager = NativeBridgeAndroid::CallStaticMethod<JavaHandle>(
        "com.google.android.play.core.appupdate.AppUpdateManagerFactory", "create", {Activity()});
    const JavaHandle task = manager->Call<JavaHandle>("getAppUpdateInfo");
    auto listener = Platform::Java::JavaProxy::Make("com.google.android.gms.tasks.OnCompleteListener");
    listener->On("onComplete", [callback, failed](const JavaArgs& args) {
      MainThreadDispatcher::Enqueue([callback, failed, task = args.at(0).As<JavaHandle>()] {
        bool available = false;
        try {
          if (task->Call<bool>("isSuccessful")) {
            Log::Info(Tag::DATA, "Update check successful");
            available = task->Call<JavaHandle>("getResult")->Call<int32_t>("updateAvailability") == kUpdateAvailable;
          } else {
            Log::Error(Tag::DATA, "Update check failed");
          }
        } catch (const std::exception& error) {
          failed(error);
        }
        if (callback) SafeInvoke(callback, available);
      });
      return JavaValue();
    });
    task->Call("addOnCompleteListener", {JavaHandle(listener)});
  } catch (const std::exception& error) {
    failed(error);
    AnswerOnMainThread(std::move(callback), false);
  }
}

Rect NativeDataAndroid::GetSafeArea() const {
  const glm::ivec2 size = GetScreenSize();
  const Rect whole = Rect::FromCorners({0, 0}, Vec2(size));
  if (JavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT") < kCutoutLevel) return whole;
  const JavaHandle insets = Activity()
                                ->Call<JavaHandle>("getWindow")
                                ->Call<JavaHandle>("getDecorView")
                                ->Call<JavaHandle>("getRootWindowInsets");
  if (!insets) return whole;
  const JavaHandle cutout = insets->Call<JavaHandle>("getDisplayCutout");
  if (!cutout) {
    EngineLog::Info("Display cutout is null");
    return whole;
  }
  const int32_t top = cutout->Call<int32_t>("getSafeInsetTop");
  const int32_t bottom = cutout->Call<int32_t>("getSafeInsetBottom");
  const int32_t left = cutout->Call<int32_t>("getSafeInsetLeft");
  const int32_t right = cutout->Call<int32_t>("getSafeInsetRight");
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(size.x - left - right),
          static_cast<float>(size.y - top - bottom)};
}

glm::ivec2 NativeDataAndroid::GetScreenSize() const {
  return {Screen::Width(), Screen::Height()};
}

float NativeDataAndroid::GetPrefsFileSize() const {
  return static_cast<float>(Measure<int64_t>("getPrefsFileSize", "Failed to get the preference file's size: "));
}

float NativeDataAndroid::GetAllPrefsFileSize() const {
  return static_cast<float>(Measure<int64_t>("getAllPrefsFileSize", "Failed to get the preference files' size: "));
}

int NativeDataAndroid::GetPrefsCount() const {
  return Measure<int32_t>("getPrefsKeyCount", "Failed to count the preference keys: ");
}

float NativeDataAndroid::GetAppSize() const {
  return static_cast<float>(Measure<int64_t>("getAppSize", "Failed to get app size: "));
}

float NativeDataAndroid::GetDataSize() const {
  return static_cast<float>(Measure<int64_t>("getDataSize", "Failed to get data size: "));
}

float NativeDataAndroid::GetCacheSize() const {
  return static_cast<float>(Measure<int64_t>("getCacheSize", "Failed to get cache size: "));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
