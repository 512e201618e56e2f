#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/time/date_time.h"

namespace Glimmet::Platform::Java {

/// The phone's list of local notifications: what is scheduled and what is on show. It is kept in a file of the data
/// folder, so that a schedule outlives the application, as the system's does, and so that a tool can read it and tap
/// a notification while the game is not running. Any thread may use it.
///
/// Two senders share it: the system's notification package, which the framework uses, and the game's own module.
/// Each clears only its own notifications.
class NotificationSpool {
 public:
  enum class Sender { System, Module };

  struct Entry {
    Sender sender = Sender::System;
    int32_t id = 0;
    std::string title;
    std::string text;
    /// In UTC.
    DateTime fireTime;
    /// 0 for one that fires once.
    int64_t repeatSeconds = 0;
    std::string channel;
    /// What the application learns when it is opened from this one.
    std::string intent;
    std::string smallIcon;
    std::string largeIcon;
    std::string bigPicture;
    bool isShown = false;
  };

  /// The file in `dataFolder`, which every call reads anew, so that several users may share it.
  explicit NotificationSpool(std::filesystem::path dataFolder);

  static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

  /// A list that is damaged (unreadable, of the wrong shape, or longer than a phone keeps) is set aside beside the
  /// file, and the phone goes on with an empty one; a damaged notification is left out of the list.

  /// Writes that a kill cut short leave temporary files beside the list: the phone removes them once, as it starts.
  void DeleteLeftTemporaries();

  /// Replaces a scheduled one of the same sender and id. Refused when the phone holds as many as it keeps.
  void Schedule(Entry entry);
  void Cancel(Sender sender, int32_t id);
  void CancelScheduled(Sender sender);
  void CancelShown(Sender sender);
  bool IsScheduled(Sender sender, int32_t id) const;
  std::vector<Entry> Entries() const;

  /// Marks as shown every scheduled one whose time has come, and moves a repeating one to its next time. Answers
  /// those that were shown.
  std::vector<Entry> ShowDue(DateTime utcNow);

  /// What a tap on the notification does: it leaves the list, and the next start of the application is opened from
  /// it. False when there is no notification with that id.
  bool Tap(int32_t id);
  /// The notification that the application is being opened from, once: a second call answers none.
  std::optional<Entry> TakeTapped();

  /// The permission to post, as the system keeps it: empty until it was first asked or answered.
  std::string Permission() const;
  void SetPermission(std::string state);

 private:
  struct Contents {
    std::vector<Entry> entries;
    std::optional<Entry> tapped;
    std::string permission;
  };

  /// With the mutex held: reads the file as it is now, once a call.
  void Load() const;
  Contents& Loaded() const;
  void SetAside() const;
  void Save() const;

  std::filesystem::path file;
  mutable std::mutex mutex;
  mutable std::optional<Contents> contents;
};

}  // namespace Glimmet::Platform::Java
