#include "framework/device/media/cross_promotion_manager_android.h"

#include "engine/base/strings/url.h"
#include "engine/base/system/settings.h"
#include "framework/core/log/log.h"
#include "framework/device/android/native_bridge_android.h"
#include "platform/java/java_class.h"
#include "platform/java/java_value.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {
namespace {

using Platform::Java::JavaClass;
using Platform::Java::JavaException;
using Platform::Java::JavaHandle;

constexpr int32_t kNewTaskFlag = 268435456;
constexpr std::string_view kDefaultStoreWeb = "https://play.google.com";

void StartView(const std::string& address, std::string_view package) {
  const JavaHandle uri = JavaClass("android.net.Uri").CallStatic<JavaHandle>("parse", {address});
  const JavaHandle intent = JavaClass("android.content.Intent").New({"android.intent.action.VIEW", uri});
  if (!package.empty()) intent->Call("setPackage", {std::string(package)});
  intent->Call("setFlags", {kNewTaskFlag});
  NativeBridgeAndroid::CurrentActivity()->Call("startActivity", {intent});
}

}  // namespace

void CrossPromotionManagerAndroid::OpenStoreWebPage(const std::string& bundleId) {
  const std::string web = Settings::Text("store.web_url", kDefaultStoreWeb);
  try {
    StartView((web.empty() ? std::string(kDefaultStoreWeb) : web) + "/store/apps/details?id=" + Url::Escape(bundleId),
              "");
  } catch (const JavaException& error) {
    Core::Log::Error(Tag::CROSSPROMO, std::string("Error launching Play Store in browser: ") + error.what());
  }
}

void CrossPromotionManagerAndroid::OpenStorePage(const std::string& bundleId) {
  try {
    StartView("market://details?id=" + Url::Escape(bundleId), PLAY_STORE_PACKAGE);
  } catch (const JavaException& error) {
    Core::Log::Error(Tag::CROSSPROMO, std::string("Error launching Play Store app: ") + error.what());
    OpenStoreWebPage(bundleId);
  }
}

void CrossPromotionManagerAndroid::ShowPopup(const std::string& bundleId) {
  try {
    OpenStorePage(bundleId);
  } catch (const std::exception& error) {
    Core::Log::Error(Tag::CROSSPROMO, std::string("Failed to open Play Store: ") + error.what());
  }
}

bool CrossPromotionManagerAndroid::IsAppInstalled(const std::string& bundleId) const {
  try {
    const JavaHandle packages = NativeBridgeAndroid::Context()->Call<JavaHandle>("getPackageManager");
    return packages && packages->Call<JavaHandle>("getPackageInfo", {bundleId, 0}) != nullptr;
  } catch (const JavaException&) {
    return false;
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
