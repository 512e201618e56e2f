/*
 * Wraps two Java sources in calls with C++ callbacks: the games plug-in, for sign-in and text
 * slots, and the App Set ID of Google Play services. Plug-in calls go through one object kept in
 * `state`, and a Java proxy carries the answer back to the callback. When starting a call throws,
 * the callback gets a failure instead of the exception. `EnsureSignedIn` puts a sign-in before
 * other work, and its answer changes the flags in `state` only on the main thread.
 */
#include "framework/device/android/native_services_android.h"

#include <fmt/format.h>

#include "engine/base/statics.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/user/cloud_save_result.h"
#include "framework/device/android/native_bridge_android.h"
#include "platform/java/java_proxy.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Core::Log;
using Misc::Internal::MainThreadDispatcher;
using Platform::Java::JavaArgs;
using Platform::Java::JavaHandle;
using Platform::Java::JavaProxy;
using Platform::Java::JavaValue;
namespace Tag = Core::Internal::Tag;

constexpr std::string_view kManagerClass = "com.ostrel.playgamesmanager.PlayGamesManager";
constexpr std::string_view kAuthenticationCallback =
    "com.ostrel.playgamesmanager.PlayGamesManager$AuthenticationCallback";
constexpr std::string_view kCloudSaveCallback = "com.ostrel.playgamesmanager.PlayGamesManager$CloudSaveCallback";
constexpr std::string_view kCloudLoadCallback = "com.ostrel.playgamesmanager.PlayGamesManager$CloudLoadCallback";

// `isAuthenticating` lasts from the start of an attempt in `EnsureSignedIn` to its answer.
// `triedToAuthenticate` is set by the first answer, good or bad, and is not cleared again; a
// direct `Authenticate` touches neither flag.
struct ServicesState {
  JavaHandle playGamesManager;
  bool isAuthenticating = false;
  bool triedToAuthenticate = false;
};

Slot<ServicesState> state;

// Creates the plug-in's object on first use, with the current activity. A failed creation throws
// and leaves the handle empty, so the next call tries again. Callers ask for it inside their
// `try`, which turns the exception into a failed answer.
JavaHandle PlayGamesManager() {
  if (!state->playGamesManager) {
    state->playGamesManager = Platform::Java::JavaClass(kManagerClass).New({NativeBridgeAndroid::CurrentActivity()});
  }
  return state->playGamesManager;
}

// Makes a Java object that implements `interfaceName` and runs `body` when Java calls `method`.
// Both names are matched as text, so they must be spelled as the Java interface spells them.
JavaHandle Proxy(std::string_view interfaceName, std::string_view method, JavaProxy::Method body) {
  auto proxy = JavaProxy::Make(std::string(interfaceName));
  proxy->On(std::string(method), std::move(body));
  return proxy;
}

// Serves both the sign-in and the query for an existing one, as the plug-in answers both through
// the same interface with one flag. `callback` runs on the thread that Java calls on.
JavaHandle AuthenticationCallback(std::function<void(bool)> callback) {
  return Proxy(kAuthenticationCallback, "onAuthenticationComplete", [callback](const JavaArgs& args) {
    if (callback) SafeInvoke(callback, args.at(0).As<bool>());
    return JavaValue();
  });
}

/// What a slot's text is, fit for the log: it may be the player's id, which opens the player's data, or a whole
/// document.
std::string Described(const std::string& value) {
  return fmt::format("({} characters)", value.size());
}

/// Hands the App Set ID of the task's answer to `callback`, or the empty text when it cannot be read.
JavaHandle OnAppSetIdSuccessListener(std::function<void(const std::string&)> callback) {
  auto listener = JavaProxy::Make("com.google.android.gms.tasks.OnSuccessListener");
  listener->On("onSuccess", [callback = std::move(callback)](const JavaArgs& args) {
    std::string id;
    try {
      const JavaHandle info = args.at(0).As<JavaHandle>();
      id = info->Call<std::string>("getId");
      const int32_t scope = info->Call<int32_t>("getScope");
      // The id may become the player's id, which opens the player's data.
      Log::Info(Tag::NATIVE, fmt::format("AppSetId: {}, Scope: {}", Described(id), scope));
    } catch (const std::exception& error) {
      Log::Warning(Tag::NATIVE, std::string("The App Set ID cannot be read: ") + error.what());
      // `getId` may have succeeded before `getScope` threw. The id is emptied so that a half-read
      // answer counts as none.
      id.clear();
    }
    // Outside the `try`, so that the callback gets its answer on both paths, and an error of its
    // own is not taken for an unreadable id.
    SafeInvoke(callback, id);
    return JavaValue();
  });
  return listener;
}

/// Without the plug-in, every call answers at once as failed.
constexpr int kUnknown = static_cast<int>(CloudSaveResult::Unknown);

void Unavailable(const std::exception& error) {
  Log::Warning(Tag::CLOUD, std::string("The games service is not available: ") + error.what());
}

}  // namespace

// The callback has two ways in: later, through the proxy, with the plug-in's flag, or with false
// before this method returns, when the call cannot be made. Callers must be ready for both.
void NativeServicesAndroid::Authenticate(std::function<void(bool)> callback) {
  try {
    PlayGamesManager()->Call("authenticate", {AuthenticationCallback(callback)});
  } catch (const std::exception& error) {
    Unavailable(error);
    if (callback) SafeInvoke(callback, false);
  }
}

void NativeServicesAndroid::AlreadyAuthenticated(std::function<void(bool)> callback) {
  try {
    PlayGamesManager()->Call("isAuthenticated", {AuthenticationCallback(callback)});
  } catch (const std::exception& error) {
    Unavailable(error);
    if (callback) SafeInvoke(callback, false);
  }
}

void NativeServicesAndroid::SaveStringToCloud(const std::string& key, const std::string& value, SaveCallback callback) {
  Log::Info(Tag::CLOUD, "Saving " + key + " to cloud: " + Described(value));
  // The proxy holds its own copy of the callback, so the `catch` below can still answer through
  // the parameter.
  JavaHandle proxy = Proxy(kCloudSaveCallback, "onCloudSaveComplete", [callback](const JavaArgs& args) {
    if (callback) SafeInvoke(callback, args.at(0).As<int32_t>());
    return JavaValue();
  });
  try {
    PlayGamesManager()->Call("saveStringToCloud", {key, value, std::move(proxy)});
  } catch (const std::exception& error) {
    Unavailable(error);
    if (callback) SafeInvoke(callback, kUnknown);
  }
}

void NativeServicesAndroid::RetrieveStringFromCloud(const std::string& key, LoadCallback callback) {
  Log::Info(Tag::CLOUD, "Retrieving " + key + " from cloud");
  JavaHandle proxy = Proxy(kCloudLoadCallback, "onCloudLoadComplete", [callback](const JavaArgs& args) {
    // Java may pass null for the text. It becomes the empty text, and the status in the second
    // argument tells an empty slot from a failed read.
    const std::string data = args.at(0).IsNull() ? std::string() : args.at(0).As<std::string>();
    if (callback) SafeInvoke(callback, data, args.at(1).As<int32_t>());
    return JavaValue();
  });
  try {
    PlayGamesManager()->Call("loadStringFromCloud", {key, std::move(proxy)});
  } catch (const std::exception& error) {
    Unavailable(error);
    if (callback) SafeInvoke(callback, std::string(), kUnknown);
  }
}

bool NativeServicesAndroid::EnsureSignedIn(std::function<void()> callback, bool force, std::function<void()> onFailed) {
  // The first test depends on whether an attempt has already been answered. After one, only
  // `force` starts another. Before one, an attempt needs a reachable network or `force`; offline
  // and unforced, the caller goes on without a sign-in.
  if (state->triedToAuthenticate ? !force : !(Core::ConnectionListener::Reachable() || force)) return true;
  const int tries = Store::GetInt(ANDROID_SIGN_IN_TRY_COUNT);
  // Only unforced failures count. With a limit of 2, failures move the count from 0 to 1 and from
  // 1 to 2; from then on an unforced call goes on without a sign-in, while a forced one still
  // tries.
  if (tries >= maxSignInTries && !force) return true;
  if (state->isAuthenticating) return false;
  // Set before `Authenticate`, which answers before it returns when the plug-in cannot be reached.
  state->isAuthenticating = true;
  Authenticate([callback = std::move(callback), onFailed = std::move(onFailed), force, tries](bool success) {
    // The answer can come on the plug-in's thread. The flags, the stored count and both callbacks
    // belong to the main thread, so all of that work is queued there.
    MainThreadDispatcher::Enqueue([callback, onFailed, force, tries, success] {
      state->isAuthenticating = false;
      state->triedToAuthenticate = true;
      // Passed on without a check, so the caller must give a `callback`; only `onFailed` may be
      // empty.
      if (success) return SafeInvoke(callback);
      if (!force) Store::SetInt(ANDROID_SIGN_IN_TRY_COUNT, tries + 1);
      // The caller hears of it, so that nothing waits for a read that will not come.
      if (onFailed) SafeInvoke(onFailed);
    });
  });
  return false;
}

// Reads at once when `EnsureSignedIn` returns true, and otherwise leaves the read to the sign-in's
// success. It never does both, since true is returned only before an attempt starts.
void NativeServicesAndroid::RetrieveStringFromCloudAfterAuth(const std::string& key, LoadCallback callback,
                                                             bool force) {
  // Key and callback are copied, because the sign-in can answer long after this method has
  // returned.
  const auto read = [key, callback] { RetrieveStringFromCloud(key, callback); };
  const auto failed = [callback] {
    if (callback) SafeInvoke(callback, std::string(), static_cast<int>(CloudSaveResult::UserNotSignedIn));
  };
  if (EnsureSignedIn(read, force, failed)) read();
}

void NativeServicesAndroid::GetAppSetId(std::function<void(const std::string&)> callback) {
  try {
    // Three steps in Java: the client comes from the application context, the client gives a task,
    // and the task answers one of two listeners. A throw at any step ends in the `catch`, with the
    // empty text.
    const JavaHandle client = NativeBridgeAndroid::CallStaticMethod<JavaHandle>(
        "com.google.android.gms.appset.AppSet", "getClient", {NativeBridgeAndroid::Context()});
    const JavaHandle task = client->Call<JavaHandle>("getAppSetIdInfo");
    // A failed task answers too, so that the identity does not wait for ever.
    auto onFailure = JavaProxy::Make("com.google.android.gms.tasks.OnFailureListener");
    onFailure->On("onFailure", [callback](const JavaArgs&) {
      Log::Warning(Tag::NATIVE, "The App Set ID task failed");
      SafeInvoke(callback, std::string());
      return JavaValue();
    });
    // Success and failure have separate listeners because the task calls only the one that fits
    // its outcome.
    task->Call("addOnSuccessListener", {OnAppSetIdSuccessListener(callback)});
    task->Call("addOnFailureListener", {JavaHandle(onFailure)});
  } catch (const std::exception& error) {
    Log::Warning(Tag::NATIVE, std::string("The App Set ID is not available: ") + error.what());
    SafeInvoke(callback, std::string());
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
