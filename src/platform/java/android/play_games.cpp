/*
 * Answers the Java calls a game makes to a Play Games plug-in and to the App Set ID of Google Play
 * services, from local state instead of the services. DefinePlayGames registers the two entry
 * classes, and the game reaches the other objects through them. A call to the manager does its
 * work at once, records it and returns; the result reaches the game's callback later, through the
 * task thread. The sign-in is a file under the persistent folder and each cloud slot a file under
 * CloudFolder, so both outlive the process.
 */
#include "platform/java/android/play_games.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"
#include "engine/base/system/system_info.h"
#include "engine/net/network.h"
#include "platform/java/java_proxy.h"
#include "platform/java/java_stand_in.h"
#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {
namespace {

constexpr std::string_view kManagerClass = "com.ostrel.playgamesmanager.PlayGamesManager";
/// On the task thread, so the answer reaches the game in its next frame.
constexpr float kAnswerSeconds = 0;
/// The sign-in sheet takes a moment.
constexpr float kSignInSeconds = 0.5F;

// The plug-in's status codes.
constexpr int32_t kSuccess = 1;
constexpr int32_t kUserNotSignedIn = -10;
constexpr int32_t kServiceUnavailable = -20;
constexpr int32_t kNetworkError = -21;

// That the file can be read is the whole signed-in state at a start; its text has no meaning.
std::filesystem::path AccountFile() {
  return Folders::Persistent() / "sdk" / "play_games_account";
}

/// Slot names become file names through their hexadecimal digits, so no name leads out of the folder.
std::filesystem::path SlotFile(std::string_view key) {
  // Two digits for each byte keep different names apart: "a/b" becomes 612f62. As unsigned char a
  // byte stays within 0 to 255, so two digits are enough.
  std::string name;
  for (const unsigned char character : key) name += fmt::format("{:02x}", character);
  return CloudFolder() / "slots" / name;
}

/// The slots hold the player's id, which alone opens the player's items, and data: the cloud folder and all in it are
/// the player's alone, as the data folder is.
bool WriteSlot(std::string_view key, const std::string& text) {
  const std::filesystem::path file = SlotFile(key);
  // The outer folder comes first, and a step that fails stops the rest, so no text is written
  // where either folder could not be made private.
  return Files::CreatePrivateFolder(CloudFolder()) && Files::CreatePrivateFolder(file.parent_path()) &&
         Files::Write(file, text);
}

class PlayGamesManager : public StandInObject {
 public:
  // The two options are read once, so changing a switch later affects only a manager made after
  // that.
  explicit PlayGamesManager(JavaStandIn& runtime)
      : StandInObject(std::string(kManagerClass)),
        runtime(runtime),
        signIn(runtime.Switches().Option("play_games_sign_in")),
        slots(runtime.Switches().Option("play_games_slots")) {
    isSignedIn = Files::Read(AccountFile()).has_value();
    On("authenticate", [this](const JavaArgs& args) { return Authenticate(args); });
    On("isAuthenticated", [this](const JavaArgs& args) {
      ExpectArgs("isAuthenticated", args, 1);
      const bool signedIn = IsSignedIn();
      this->runtime.Record("isAuthenticated", {{"signed_in", signedIn}});
      Answer(kAnswerSeconds, args[0], "onAuthenticationComplete", {signedIn});
      return JavaValue();
    });
    On("saveStringToCloud", [this](const JavaArgs& args) { return Save(args); });
    On("loadStringFromCloud", [this](const JavaArgs& args) { return Load(args); });
  }

 private:
  bool IsSignedIn() {
    // The mutex guards isSignedIn, the one member that changes after construction. Do not call
    // this with it held.
    const std::scoped_lock lock(mutex);
    return isSignedIn;
  }

  void Answer(float seconds, const JavaValue& callback, std::string method, JavaArgs args) {
    // The handle, method and arguments go into the task by value, because this call returns
    // without waiting for it. A null callback throws here, in the caller, rather than later on the
    // task thread.
    const JavaHandle target = callback.As<JavaHandle>();
    if (!target) throw JavaException("java.lang.NullPointerException", "no callback");
    runtime.TaskThread().PostAfter(
        seconds, [target, method = std::move(method), args = std::move(args)] { target->Call(method, args); });
  }

  JavaValue Authenticate(const JavaArgs& args) {
    ExpectArgs("authenticate", args, 1);
    // Both "fail" and "refuse" answer false. An attempt that does not succeed leaves the file and
    // isSignedIn alone, so an earlier sign-in remains.
    const bool succeeds = signIn != "fail" && signIn != "refuse" && Network::IsReachable();
    if (succeeds) {
      const std::scoped_lock lock(mutex);
      isSignedIn = Files::Write(AccountFile(), "signed in");
    }
    runtime.Record("authenticate", {{"success", succeeds}});
    Answer(kSignInSeconds, args[0], "onAuthenticationComplete", {succeeds});
    return JavaValue();
  }

  /// The status that a slot call ends with before it touches the slot.
  int32_t Refusal() {
    // The order decides which status wins: offline and signed out gives -21, not -10.
    if (slots == "fail") return kServiceUnavailable;
    if (!Network::IsReachable()) return kNetworkError;
    if (!IsSignedIn()) return kUserNotSignedIn;
    return kSuccess;
  }

  JavaValue Save(const JavaArgs& args) {
    ExpectArgs("saveStringToCloud", args, 3);
    const std::string key = args[0].As<std::string>();
    int32_t status = Refusal();
    if (status == kSuccess && !WriteSlot(key, args[1].As<std::string>())) status = kServiceUnavailable;
    // The slot's text may be the player's id or a whole document: only its size is recorded.
    runtime.Record(
        "saveStringToCloud",
        {{"key", key}, {"bytes", static_cast<int64_t>(args[1].As<std::string>().size())}, {"status", status}});
    // With "silent" the slot has been handled and recorded as usual, but the callback is never
    // called.
    if (slots != "silent") Answer(kAnswerSeconds, args[2], "onCloudSaveComplete", {status});
    return JavaValue();
  }

  JavaValue Load(const JavaArgs& args) {
    ExpectArgs("loadStringFromCloud", args, 2);
    const std::string key = args[0].As<std::string>();
    const int32_t status = Refusal();
    // A slot that was never saved reads as an empty text with kSuccess; a refused load is empty
    // too, and only the status tells them apart.
    const std::string text = status == kSuccess ? Files::Read(SlotFile(key)).value_or("") : "";
    runtime.Record("loadStringFromCloud",
                   {{"key", key}, {"bytes", static_cast<int64_t>(text.size())}, {"status", status}});
    if (slots != "silent") Answer(kAnswerSeconds, args[1], "onCloudLoadComplete", {text, status});
    return JavaValue();
  }

  JavaStandIn& runtime;
  const std::string signIn;
  const std::string slots;
  std::mutex mutex;
  bool isSignedIn = false;
};

class AppSetIdInfo : public StandInObject {
 public:
  explicit AppSetIdInfo(std::string id)
      : StandInObject("com.google.android.gms.appset.AppSetIdInfo"), id(std::move(id)) {
    On("getId", [this](const JavaArgs&) { return JavaValue(this->id); });
    // 1: the id is shared by the developer's applications on the device.
    On("getScope", [](const JavaArgs&) { return JavaValue(int32_t{1}); });
  }

 private:
  const std::string id;
};

/// The App Set ID as Google Play services gives it: the device's id in the 8-4-4-4-12 form.
std::string AppSetId() {
  // The cuts at 0, 8, 12, 16 and 20 use 32 characters: 0123456789abcdef0123456789abcdef becomes
  // 01234567-89ab-cdef-0123-456789abcdef. An id shorter than 20 would make substr throw.
  const std::string digits = SystemInfo::DeviceId();
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                     digits.substr(16, 4), digits.substr(20, 12));
}

class AppSetTask : public StandInObject {
 public:
  // The outcome is fixed here, before any listener is added. Each fitting listener gets its own
  // call, posted when it is added; one of the other kind is accepted and never called.
  AppSetTask(JavaStandIn& runtime, bool fails) : StandInObject("com.google.android.gms.tasks.Task") {
    // A task calls its success listeners or its failure listeners, a little later.
    On("addOnSuccessListener", [&runtime, fails](const JavaArgs& args) {
      ExpectArgs("addOnSuccessListener", args, 1);
      if (!fails) {
        runtime.TaskThread().PostAfter(kAnswerSeconds, [listener = args[0].As<JavaHandle>()] {
          listener->Call("onSuccess", {JavaHandle(std::make_shared<AppSetIdInfo>(AppSetId()))});
        });
      }
      return JavaValue();
    });
    On("addOnFailureListener", [&runtime, fails](const JavaArgs& args) {
      ExpectArgs("addOnFailureListener", args, 1);
      if (fails) {
        runtime.TaskThread().PostAfter(
            kAnswerSeconds, [listener = args[0].As<JavaHandle>()] { listener->Call("onFailure", {JavaValue()}); });
      }
      return JavaValue();
    });
  }
};

class AppSetClient : public StandInObject {
 public:
  explicit AppSetClient(JavaStandIn& runtime) : StandInObject("com.google.android.gms.appset.AppSetIdClient") {
    On("getAppSetIdInfo", [&runtime](const JavaArgs&) {
      // Read on every request, unlike the manager's options, so a changed switch takes effect with
      // the next call.
      const bool fails = runtime.Switches().Option("app_set") == "fail";
      runtime.Record("getAppSetIdInfo", {{"success", !fails}});
      return JavaValue(JavaHandle(std::make_shared<AppSetTask>(runtime, fails)));
    });
  }
};

}  // namespace

std::filesystem::path CloudFolder() {
  const std::string setting = Settings::Text("cloud.folder");
  if (!setting.empty()) return setting;
  // Appending "" ensures a trailing separator, which parent_path then strips: /data/game and
  // /data/game/ both give /data/game-cloud. The folder lies beside the data folder, so deleting
  // that one leaves the slots.
  return (Folders::Persistent() / "").parent_path().string() + "-cloud";
}

void DefinePlayGames(JavaStandIn& runtime) {
  runtime.Define(std::string(kManagerClass)).Constructs([&runtime](const JavaArgs& args) {
    ExpectArgs("PlayGamesManager", args, 1);
    if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "no activity");
    return JavaHandle(std::make_shared<PlayGamesManager>(runtime));
  });
  runtime.Define("com.google.android.gms.appset.AppSet").OnStatic("getClient", [&runtime](const JavaArgs& args) {
    ExpectArgs("getClient", args, 1);
    if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "no context");
    return JavaValue(JavaHandle(std::make_shared<AppSetClient>(runtime)));
  });
}

}  // namespace Glimmet::Platform::Java
