/*
 * Gives the Android services their activity and context and opens the application's page in the
 * system settings. The two handles live in one shared `Handles` object and are filled on first
 * use, the context by way of the activity. Exceptions from Java pass through to the caller.
 */
#include "framework/device/android/native_bridge_android.h"

#include "engine/base/statics.h"
#include "platform/java/java_bridge.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr std::string_view kDetailsSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";
constexpr std::string_view kDefaultCategory = "android.intent.category.DEFAULT";
constexpr int32_t kNewTaskFlag = 0x10000000;

struct Handles {
  NativeBridgeAndroid::JavaHandle activity;
  NativeBridgeAndroid::JavaHandle context;
};

}  // namespace

NativeBridgeAndroid::JavaHandle NativeBridgeAndroid::CurrentActivity() {
  Handles& handles = Static<Handles>();
  // Stored only when Java has answered: if the lookup throws, the handle stays empty and the next
  // call asks again.
  if (!handles.activity) {
    handles.activity = Platform::Java::JavaClass(Platform::Java::JavaBridge::kPlayerClass)
                           .GetStatic<JavaHandle>(Platform::Java::JavaBridge::kActivityField);
  }
  return handles.activity;
}

NativeBridgeAndroid::JavaHandle NativeBridgeAndroid::Context() {
  Handles& handles = Static<Handles>();
  if (!handles.context) handles.context = CurrentActivity()->Call<JavaHandle>("getApplicationContext");
  return handles.context;
}

void NativeBridgeAndroid::OpenSettings() {
  const JavaHandle activity = CurrentActivity();
  // The settings screen finds the application by a package address: for "com.example.game",
  // `fromParts` builds "package:com.example.game", with null for no fragment.
  const auto packageName = activity->Call<std::string>("getPackageName");
  // Each handle is released when the call ends, also when a step fails.
  const JavaHandle address = Platform::Java::JavaClass("android.net.Uri")
                                 .CallStatic<JavaHandle>("fromParts", {"package", packageName, nullptr});
  const JavaHandle intent = Platform::Java::JavaClass("android.content.Intent").New({kDetailsSettingsAction, address});
  intent->Call("addCategory", {kDefaultCategory});
  // The settings screen opens in a task of its own, apart from the game's. `setFlags` replaces the
  // intent's flags, so a further flag must be combined into this one value.
  intent->Call("setFlags", {kNewTaskFlag});
  activity->Call("startActivity", {intent});
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
