/*
 * Schedules, shows and cancels the phone's notifications and plays its permission prompt, for two
 * Java interfaces: the notification center and the game's own module. Both turn their arguments
 * into a spool entry marked with its sender and pass it to the one `Phone` of the run. The first
 * scheduling starts a check that repeats on the main thread, records what is due, shows it on the
 * desktop and tells the center's receiver. The sender decides who may cancel an entry and who
 * learns that a tap on it opened the application.
 */
#include "platform/java/android/android_notifications.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/folders.h"
#include "engine/base/engine_log.h"
#include "engine/base/strings/text_util.h"
#include "engine/routine/tasks.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/android/android_dialogs.h"
#include "platform/java/android/android_intent.h"
#include "platform/java/android/notification_spool.h"
#include "platform/java/java_int_array.h"
#include "platform/java/java_stand_in.h"

namespace Glimmet::Platform::Java {
namespace {

using Sender = NotificationSpool::Sender;

constexpr std::string_view kModuleClass = "com.pexo.notificationmodule.notificationClass";
constexpr std::string_view kNotificationIdExtra = "notification_id";
/// How often the phone looks for notifications whose time has come, in seconds of real time.
constexpr float kShowCheckSeconds = 1;
/// How long the player takes to answer the system's permission prompt.
constexpr float kPermissionAnswerSeconds = 1.5f;
constexpr double kMillisecondsPerSecond = 1000;

// These names are what the spool keeps between runs, so changing one makes an answer stored
// earlier unreadable, and it then counts as not requested.
const std::map<std::string, NotificationPermission, std::less<>> kPermissionNames = {
    {"", NotificationPermission::NotRequested},
    {"allowed", NotificationPermission::Allowed},
    {"denied", NotificationPermission::Denied},
    {"denied_permanently", NotificationPermission::DeniedPermanently},
    {"pending", NotificationPermission::RequestPending},
    {"blocked", NotificationPermission::Blocked},
};

// Searches the table backwards, by value: `Denied` gives "denied". A value outside the table gives
// the empty name, the same as `NotRequested`.
std::string PermissionName(NotificationPermission permission) {
  for (const auto& [name, value] : kPermissionNames)
    if (value == permission) return name;
  return {};
}

/// The desktop's notification service, when it has one: the program is found on the path and a session bus exists.
std::optional<std::filesystem::path> DesktopNotifier() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* path = std::getenv("PATH");
  // Without a session bus the program could not reach a notification service, so it is not even
  // looked for.
  if (!bus || !*bus || !path) return std::nullopt;
  for (const std::string& folder : Split(path, ':')) {
    // An empty entry in the path conventionally means the current folder; it is skipped, so a
    // program is taken only from a folder that the path names.
    if (folder.empty()) continue;
    const std::filesystem::path program = std::filesystem::path(folder) / "notify-send";
    if (access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

/// Shows the notification on the desktop. Its texts are passed as arguments of their own, never through a shell.
void ShowOnDesktop(const NotificationSpool::Entry& entry) {
  const std::optional<std::filesystem::path> notifier = DesktopNotifier();
  // Without a notifier the entry still counts as shown, because `CheckDue` has already recorded
  // it.
  if (!notifier) return;
  std::vector<std::string> words = {notifier->string(), "--app-name=Glimmet"};
  // The package names its icons by resource; the game's module passes files.
  const std::string& named = entry.largeIcon.empty() ? entry.bigPicture : entry.largeIcon;
  // A name without a slash is looked up in the assets, so "bell" becomes "bell.png" there, while
  // "/data/bell.png" is used as it stands.
  const std::filesystem::path icon =
      named.find('/') == std::string::npos ? Folders::Assets() / (named + ".png") : std::filesystem::path(named);
  std::error_code error;
  // The icon is passed only if its file exists. The test for an empty name comes first, because
  // that name would otherwise become ".png", and the error code keeps a failed lookup from
  // throwing.
  if (!named.empty() && std::filesystem::exists(icon, error)) words.push_back("--icon=" + icon.string());
  // Ends the options, so a title such as "-50% today" is read as text and not as an option.
  words.push_back("--");
  words.push_back(entry.title);
  words.push_back(entry.text);
  std::vector<char*> arguments;
  // The pointers lead into `words`, which must not grow or go away before the spawn. The list has
  // to end with a null pointer.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  // The child gets this process's environment, including the bus address that it needs. If it
  // cannot start, the notification is just not drawn.
  if (posix_spawn(&child, words[0].c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return;
  // Waiting for the child keeps it from staying behind as a zombie, and a thread of its own keeps
  // the main thread from waiting for it.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

/// What the notification package's record carries.
class NotificationRecord : public StandInObject {
 public:
  // Java code makes an empty record and fills it through the setters; a delivered or launching
  // notification comes as a record already filled from its entry.
  explicit NotificationRecord(NotificationSpool::Entry entry = {})
      : StandInObject(std::string(kNotificationRecordClass)), entry(std::move(entry)) {
    Text("Title", &NotificationSpool::Entry::title);
    Text("Text", &NotificationSpool::Entry::text);
    Text("SmallIcon", &NotificationSpool::Entry::smallIcon);
    Text("LargeIcon", &NotificationSpool::Entry::largeIcon);
    Text("IntentData", &NotificationSpool::Entry::intent);
    Text("BigPicture", &NotificationSpool::Entry::bigPicture);
    On("setFireTime", [this](const JavaArgs& args) {
      ExpectArgs("setFireTime", args, 1);
      // The package takes a local date-time, "2026-03-08T19:55:00".
      const std::optional<DateTime> local = DateTime::Parse(args[0].As<std::string>());
      // A text that does not parse throws before the entry is touched, so the earlier fire time
      // stays.
      if (!local) throw JavaException("java.lang.IllegalArgumentException", "not a date-time");
      const std::scoped_lock lock(mutex);
      // The parsed time is marked as local before the conversion, so the spool compares UTC with
      // UTC. At two hours ahead of UTC, 19:55 is stored as 17:55.
      this->entry.fireTime = local->WithKind(DateTimeKind::Local).ToUniversalTime();
      return JavaValue();
    });
    On("setRepeatInterval", [this](const JavaArgs& args) {
      ExpectArgs("setRepeatInterval", args, 1);
      const std::scoped_lock lock(mutex);
      // The package gives milliseconds and the spool takes whole seconds: 86400000 gives 86400,
      // and 1500 gives 1, since the division drops the remainder.
      this->entry.repeatSeconds = args[0].As<int64_t>() / static_cast<int64_t>(kMillisecondsPerSecond);
      return JavaValue();
    });
  }

  // Returns a copy made under the lock, so a scheduled entry does not change with later setter
  // calls on the record.
  NotificationSpool::Entry Read() const {
    const std::scoped_lock lock(mutex);
    return entry;
  }

 private:
  // Defines a setter and a getter for one text, so "Title" gives `setTitle` and `getTitle` over
  // the same member. Null is stored as an empty text, and the getter therefore never returns null.
  void Text(const std::string& name, std::string NotificationSpool::Entry::* member) {
    On("set" + name, [this, member, name](const JavaArgs& args) {
      ExpectArgs("set" + name, args, 1);
      const std::scoped_lock lock(mutex);
      this->entry.*member = args[0].IsNull() ? std::string() : args[0].As<std::string>();
      return JavaValue();
    });
    On("get" + name, [this, member](const JavaArgs&) {
      const std::scoped_lock lock(mutex);
      return JavaValue(this->entry.*member);
    });
  }

  mutable std::mutex mutex;
  NotificationSpool::Entry entry;
};

/// A channel: its id, name, importance and description, and the other settings by their setters.
class NotificationChannel : public StandInObject {
 public:
  explicit NotificationChannel(const JavaArgs& args) : StandInObject(std::string(kNotificationChannelClass)) {
    ExpectArgs("NotificationChannel", args, 4);
    fields.emplace_back("id", args[0].As<std::string>());
    fields.emplace_back("name", args[1].As<std::string>());
    fields.emplace_back("importance", args[2].As<int32_t>());
    fields.emplace_back("description", args[3].As<std::string>());
    // The handlers keep views of these names. That works because string literals last as long as
    // the program.
    for (const std::string_view setting : {"setCanBypassDnd", "setCanShowBadge", "setEnableLights",
                                           "setEnableVibration", "setVibrationPattern", "setLockScreenVisibility"}) {
      On(std::string(setting), [this, setting](const JavaArgs& args) {
        ExpectArgs(setting, args, 1);
        const std::scoped_lock lock(mutex);
        // The field is named without "set", so `setCanShowBadge` adds "CanShowBadge". Calling a
        // setter twice adds a second field and does not replace the first.
        fields.emplace_back(std::string(setting.substr(3)), args[0].Describe());
        return JavaValue();
      });
    }
  }

  CallFields Fields() const {
    const std::scoped_lock lock(mutex);
    return fields;
  }

 private:
  mutable std::mutex mutex;
  CallFields fields;
};

/// The phone's start: what writes of the list that a kill cut short left goes first.
std::optional<NotificationSpool::Entry> TakeTapped(NotificationSpool& spool) {
  spool.DeleteLeftTemporaries();
  return spool.TakeTapped();
}

/// What the notifications of one run share.
struct Phone : std::enable_shared_from_this<Phone> {
  // Members are initialized in the order of their declaration, so `spool` must stay declared
  // before `launch`, which is read from it.
  explicit Phone(JavaStandIn& runtime) : runtime(runtime), spool(Folders::Persistent()), launch(TakeTapped(spool)) {
    // A prompt goes with the process that showed it; the state that an earlier one left pending was never answered.
    if (spool.Permission() == PermissionName(NotificationPermission::RequestPending)) spool.SetPermission("");
    // The switch sets the state only where none is kept, so an answer from an earlier run wins
    // over it. A value other than these three is ignored, and the state stays not requested.
    if (spool.Permission().empty()) {
      const std::string initial = runtime.Switches().Option("notification_permission");
      if (initial == "allowed" || initial == "denied" || initial == "blocked") spool.SetPermission(initial);
    }
  }

  /// Pending while this run's prompt waits for its answer, else as the system keeps it.
  NotificationPermission Permission() const {
    // This run's prompt is tested first because the spool still holds the state from before it
    // until the answer arrives.
    if (IsAsking()) return NotificationPermission::RequestPending;
    const auto found = kPermissionNames.find(spool.Permission());
    // A name that the table does not know counts as not requested, so the application may ask
    // again.
    return found == kPermissionNames.end() ? NotificationPermission::NotRequested : found->second;
  }

  bool IsAsking() const {
    const std::scoped_lock lock(mutex);
    return isAsking;
  }

  /// False when a prompt is already waiting.
  bool StartAsking() {
    const std::scoped_lock lock(mutex);
    // Test and set happen under one lock, so of two requests at the same time only one gets true
    // and opens a prompt.
    return !std::exchange(isAsking, true);
  }

  void SetAnswer(NotificationPermission answer) {
    // The answer is stored before `isAsking` is cleared. In the other order a reader in between
    // would see the state from before the prompt, and a new request could ask a second time.
    spool.SetPermission(PermissionName(answer));
    const std::scoped_lock lock(mutex);
    isAsking = false;
  }

  void Schedule(NotificationSpool::Entry entry) {
    // Recorded before the entry is moved into the spool, which leaves it without usable texts. The
    // fire time is already UTC, as the "Z" says.
    runtime.Record("scheduleNotification", {{"sender", entry.sender == Sender::System ? "system" : "module"},
                                            {"id", entry.id},
                                            {"fire", entry.fireTime.ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")},
                                            {"repeat_seconds", entry.repeatSeconds},
                                            {"big_picture", entry.bigPicture}});
    spool.Schedule(std::move(entry));
    StartShowing();
  }

  /// Shows what is due, on the main thread, which owns the clock, once a second of real time while the run lasts.
  void StartShowing() {
    // Every scheduling calls this, but only the first starts the check. The flag is not set back,
    // so a second chain of checks cannot begin.
    if (std::exchange(isShowing, true)) return;
    // The weak pointer keeps a waiting task from holding the phone alive. It needs a phone owned
    // by a shared pointer, so this cannot be called from the constructor.
    Tasks::Post([phone = weak_from_this()] {
      if (const auto alive = phone.lock()) alive->CheckDue();
    });
  }

  void CheckDue() {
    for (const NotificationSpool::Entry& entry : spool.ShowDue(DateTime::UtcNow())) {
      runtime.Record("showNotification", {{"id", entry.id}, {"title", entry.title}});
      ShowOnDesktop(entry);
      // Only the center has a receiver; entries of the module are shown without a call back into
      // Java.
      if (entry.sender == Sender::System) Deliver(entry);
    }
    // The next wait begins when this check is done, so checks never overlap. The chain ends when
    // the phone is gone or the delay does not succeed.
    Tasks::Delay(kShowCheckSeconds).Then([phone = weak_from_this()](const Task<>& delay) {
      const auto alive = phone.lock();
      if (alive && delay.Succeeded()) alive->CheckDue();
    });
  }

  /// The package tells its receiver on a thread of its own.
  void Deliver(const NotificationSpool::Entry& entry) {
    const std::scoped_lock lock(mutex);
    // With no receiver set, the notification is shown all the same and nothing is kept to be
    // delivered later.
    if (!receiver) return;
    // The task takes its own copies of the receiver and the entry, so a later `setReceiver` does
    // not change who gets this one. The call runs without the lock, which lets the receiver call
    // back into the center.
    runtime.TaskThread().Post([receiver = receiver, entry] {
      receiver->Call("onReceived", {JavaValue(std::make_shared<NotificationRecord>(entry))});
    });
  }

  JavaStandIn& runtime;
  NotificationSpool spool;
  /// The tapped notification that this run was opened from.
  const std::optional<NotificationSpool::Entry> launch;
  // Guards `receiver` and `isAsking`, which are used from more than one thread.
  mutable std::mutex mutex;
  JavaHandle receiver;
  /// Whether this run's prompt waits for the player; kept in memory only, as the system keeps it.
  bool isAsking = false;
  bool isShowing = false;
};

/// The player's answer to the system's prompt. A second refusal is the one after which the system no longer asks.
void Answer(Phone& phone, NotificationPermission before, bool allows) {
  const NotificationPermission answer =
      allows ? NotificationPermission::Allowed
             : (before == NotificationPermission::Denied ? NotificationPermission::DeniedPermanently
                                                         : NotificationPermission::Denied);
  phone.SetAnswer(answer);
  phone.runtime.Record("permissionAnswered", {{"state", PermissionName(answer)}});
}

/// What a tap on one of the prompt's buttons does.
class PromptListener : public StandInObject {
 public:
  // Holds the phone by a shared pointer, so an answer still finds it however long the prompt stays
  // open.
  PromptListener(std::shared_ptr<Phone> phone, NotificationPermission before, bool allows)
      : StandInObject("android.content.DialogInterface$OnClickListener") {
    On("onClick", [phone = std::move(phone), before, allows](const JavaArgs&) {
      Answer(*phone, before, allows);
      return JavaValue();
    });
  }
};

/// The system's prompt, drawn as the phone draws its alerts; it stays until the player answers.
void AskThePlayer(const std::shared_ptr<Phone>& phone, NotificationPermission before) {
  AlertDialogObject::Contents prompt;
  prompt.title = "Allow Glimmet to send you notifications?";
  prompt.message = std::make_shared<SpannedText>("");
  prompt.labels[AlertDialogObject::Slot(AlertDialogObject::Positive)] = "Allow";
  prompt.labels[AlertDialogObject::Slot(AlertDialogObject::Negative)] = "Don't allow";
  prompt.listeners[AlertDialogObject::Slot(AlertDialogObject::Positive)] =
      std::make_shared<PromptListener>(phone, before, true);
  prompt.listeners[AlertDialogObject::Slot(AlertDialogObject::Negative)] =
      std::make_shared<PromptListener>(phone, before, false);
  // A back key would close the prompt without calling a listener. `isAsking` would then stay true,
  // and the state would read as pending for the rest of the run.
  prompt.cancelable = false;
  const auto dialog = std::make_shared<AlertDialogObject>(phone->runtime, std::move(prompt));
  // Goes through the same `show` as an application's dialog, so the prompt is recorded and drawn
  // on the main thread. The posted task keeps the dialog alive after this function returns.
  dialog->Call("show");
}

/// A request for the permission: it reads the phone's state, which stays pending until the player has answered.
class PermissionRequest : public StandInObject {
 public:
  explicit PermissionRequest(const std::shared_ptr<Phone>& phone)
      : StandInObject("org.glimmet.player.notifications.PermissionRequest") {
    // The state is read anew at each call, so code that polls the request sees it go from pending
    // to the answer.
    On("getState", [phone](const JavaArgs&) { return JavaValue(static_cast<int32_t>(phone->Permission())); });
  }
};

void DefineNotificationCenter(JavaStandIn& runtime, const std::shared_ptr<Phone>& phone) {
  runtime.Define(std::string(kNotificationRecordClass)).Constructs([](const JavaArgs& args) {
    ExpectArgs("NotificationRecord", args, 0);
    return JavaHandle(std::make_shared<NotificationRecord>());
  });
  runtime.Define(std::string(kNotificationChannelClass)).Constructs([](const JavaArgs& args) {
    return JavaHandle(std::make_shared<NotificationChannel>(args));
  });
  runtime.Define(std::string(kNotificationCenterClass))
      .OnStatic("registerChannel",
                [&runtime](const JavaArgs& args) {
                  ExpectArgs("registerChannel", args, 1);
                  const auto channel = std::dynamic_pointer_cast<NotificationChannel>(args[0].As<JavaHandle>());
                  if (!channel) throw JavaException("java.lang.IllegalArgumentException", "not a channel");
                  // The record holds the settings made up to now. The channel itself is not kept,
                  // so setters called afterwards have no effect on it.
                  runtime.Record("registerChannel", channel->Fields());
                  return JavaValue();
                })
      .OnStatic("schedule",
                [phone](const JavaArgs& args) {
                  ExpectArgs("schedule", args, 3);
                  const auto record = std::dynamic_pointer_cast<NotificationRecord>(args[0].As<JavaHandle>());
                  if (!record) throw JavaException("java.lang.IllegalArgumentException", "not a notification");
                  NotificationSpool::Entry entry = record->Read();
                  // The sender keeps the ids of the two interfaces apart: canceling id 7 here
                  // leaves the module's notification 7 in place.
                  entry.sender = Sender::System;
                  entry.channel = args[1].As<std::string>();
                  entry.id = args[2].As<int32_t>();
                  phone->Schedule(std::move(entry));
                  return JavaValue();
                })
      .OnStatic("cancel",
                [phone](const JavaArgs& args) {
                  ExpectArgs("cancel", args, 1);
                  phone->runtime.Record("cancelNotification", {{"id", args[0].As<int32_t>()}});
                  phone->spool.Cancel(Sender::System, args[0].As<int32_t>());
                  return JavaValue();
                })
      .OnStatic("isScheduled",
                [phone](const JavaArgs& args) {
                  ExpectArgs("isScheduled", args, 1);
                  return JavaValue(phone->spool.IsScheduled(Sender::System, args[0].As<int32_t>()));
                })
      .OnStatic("cancelAllScheduled",
                [phone](const JavaArgs&) {
                  phone->runtime.Record("cancelAllScheduled");
                  phone->spool.CancelScheduled(Sender::System);
                  return JavaValue();
                })
      .OnStatic("cancelAllDisplayed",
                [phone](const JavaArgs&) {
                  phone->runtime.Record("cancelAllDisplayed");
                  phone->spool.CancelShown(Sender::System);
                  return JavaValue();
                })
      .OnStatic("getLaunchNotification",
                [phone](const JavaArgs&) {
                  // A run opened from a notification of the module returns null here; the
                  // activity's `getIntent` reports that one.
                  if (!phone->launch || phone->launch->sender != Sender::System) return JavaValue();
                  return JavaValue(std::make_shared<NotificationRecord>(*phone->launch));
                })
      .OnStatic("setReceiver",
                [phone](const JavaArgs& args) {
                  ExpectArgs("setReceiver", args, 1);
                  // `Deliver` reads the receiver on the main thread, while this call may come from
                  // another one.
                  const std::scoped_lock lock(phone->mutex);
                  phone->receiver = args[0].As<JavaHandle>();
                  return JavaValue();
                })
      .OnStatic("getPermissionState",
                [phone](const JavaArgs&) { return JavaValue(static_cast<int32_t>(phone->Permission())); })
      .OnStatic("requestPermission", [phone](const JavaArgs&) {
        // Read before `StartAsking`, after which it would be `RequestPending` and `Answer` could
        // not tell a first refusal from a second.
        const NotificationPermission before = phone->Permission();
        phone->runtime.Record("requestPermission", {{"state", PermissionName(before)}});
        const bool asks = before == NotificationPermission::NotRequested || before == NotificationPermission::Denied;
        // The order matters: `StartAsking` sets the flag, so it must not run when no prompt will
        // follow, or the state would stay pending with nobody to answer.
        if (asks && phone->StartAsking()) {
          // "ask" shows the real prompt and "deny" refuses; any other value, and a missing switch,
          // allows.
          const std::string answer = phone->runtime.Switches().Option("notification_answer", "allow");
          if (answer == "ask") {
            AskThePlayer(phone, before);
          } else {
            // Until the delay is over the state reads as pending, just as it would while a player
            // is still deciding.
            phone->runtime.TaskThread().PostAfter(
                kPermissionAnswerSeconds, [phone, before, answer] { Answer(*phone, before, answer != "deny"); });
          }
        }
        // A request is returned even if nothing was asked; with the permission already allowed,
        // its first `getState` says so.
        return JavaValue(JavaHandle(std::make_shared<PermissionRequest>(phone)));
      });
}

/// The game's own module: it takes the pictures by their paths and delays in seconds.
class NotificationModule : public StandInObject {
 public:
  explicit NotificationModule(std::shared_ptr<Phone> phone)
      : StandInObject(std::string(kModuleClass)), phone(std::move(phone)) {
    // Channels of the module are only recorded; scheduling does not check that the channel it
    // names was created.
    On("CreateNotificationChannel", [this](const JavaArgs& args) {
      ExpectArgs("CreateNotificationChannel", args, 4);
      this->phone->runtime.Record("CreateNotificationChannel", {{"id", args[0].As<std::string>()},
                                                                {"name", args[1].As<std::string>()},
                                                                {"importance", args[2].As<int32_t>()},
                                                                {"description", args[3].As<std::string>()}});
      return JavaValue();
    });
    On("ScheduleNotification", [this](const JavaArgs& args) {
      ExpectArgs("ScheduleNotification", args, 13);
      NotificationSpool::Entry entry;
      entry.sender = Sender::Module;
      entry.id = args[0].As<int32_t>();
      entry.title = args[1].As<std::string>();
      entry.text = args[2].As<std::string>();
      // The delay counts from this call: 90 means a minute and a half from now, in UTC as the
      // spool expects.
      entry.fireTime = DateTime::UtcNow().AddSeconds(args[3].As<int32_t>());
      // One firing, then none: a count of 1 leaves no repeat.
      if (args[4].As<int32_t>() > 1) entry.repeatSeconds = args[6].As<int32_t>();
      entry.channel = args[7].As<std::string>();
      // The module has no intent data of its own, so the id stands in as text: 7 gives "7".
      entry.intent = std::to_string(entry.id);
      entry.smallIcon = args[9].As<std::string>();
      entry.largeIcon = args[10].As<std::string>();
      entry.bigPicture = args[11].As<std::string>();
      this->phone->Schedule(std::move(entry));
      return JavaValue();
    });
    On("CancelAllNotifications", [this](const JavaArgs& args) {
      ExpectArgs("CancelAllNotifications", args, 1);
      const auto ids = std::dynamic_pointer_cast<JavaIntArray>(args[0].As<JavaHandle>());
      if (!ids) throw JavaException("java.lang.ClassCastException", "not an int[]");
      this->phone->runtime.Record("CancelAllNotifications", {{"ids", CallValue::List(ids->Values())}});
      // Despite its name the method cancels just the ids in the array, one by one, and an empty
      // array cancels nothing. Notifications of the center with the same ids stay.
      for (const int32_t id : ids->Values()) this->phone->spool.Cancel(Sender::Module, id);
      return JavaValue();
    });
  }

 private:
  std::shared_ptr<Phone> phone;
};

}  // namespace

void DefineAndroidNotifications(JavaStandIn& runtime) {
  // One phone serves both interfaces and the activity, and the handlers own it together through
  // their shared pointers. Call this once per runtime, because a second phone would have its own
  // prompt state and its own check of what is due.
  const auto phone = std::make_shared<Phone>(runtime);
  DefineNotificationCenter(runtime, phone);
  runtime.Define(std::string(kModuleClass)).OnStatic("instance", [phone](const JavaArgs& args) {
    ExpectArgs("instance", args, 1);
    if (args[0].IsNull()) throw JavaException("java.lang.NullPointerException", "no activity");
    // Each call makes a new module object, but they share the phone, so what one schedules another
    // can cancel.
    return JavaValue(JavaHandle(std::make_shared<NotificationModule>(phone)));
  });
  runtime.Activity().Add("getIntent", [phone](const JavaArgs&) {
    auto intent = std::make_shared<AndroidIntent>(JavaArgs{JavaValue(std::string("android.intent.action.MAIN"))});
    // The start intent carries the id only if a notification of the module opened this run.
    // Otherwise it is a plain main intent, and `getLaunchNotification` covers those of the center.
    if (phone->launch && phone->launch->sender == Sender::Module)
      intent->Call("putExtra", {JavaValue(std::string(kNotificationIdExtra)), JavaValue(phone->launch->id)});
    return JavaValue(JavaHandle(intent));
  });
}

}  // namespace Glimmet::Platform::Java
