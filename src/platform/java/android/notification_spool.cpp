/*
 * Keeps a phone's local notifications in one JSON file that the running game and its tools may
 * both change. A list operation locks the mutex, has Load replace the contents with what the file
 * holds now, works on Loaded() and saves what it changed, so nothing in memory carries over to the
 * next call. An entry starts as scheduled, ShowDue turns it into a shown one, and Tap copies it to
 * the tapped slot, where TakeTapped collects it once. Load, Loaded, SetAside and Save need the
 * mutex held, and it is not recursive, so locking methods must not call one another.
 */
#include "platform/java/android/notification_spool.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/engine_log.h"
#include "engine/base/system/files.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::Platform::Java {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "notifications.json";
constexpr std::string_view kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";
/// Where a damaged list is put aside, beside the list.
constexpr std::string_view kDamagedSuffix = ".damaged";
/// More than a phone keeps for one application: a longer list, or a larger file, is damaged.
constexpr size_t kMostEntries = 500;
constexpr uint64_t kMostFileBytes = 1 << 20;
/// A year.
constexpr int64_t kLongestRepeatSeconds = int64_t{366} * 24 * 3600;

std::string_view SenderName(NotificationSpool::Sender sender) {
  return sender == NotificationSpool::Sender::System ? "system" : "module";
}

Json ToJson(const NotificationSpool::Entry& entry) {
  return {{"sender", SenderName(entry.sender)},
          {"id", entry.id},
          {"title", entry.title},
          {"text", entry.text},
          {"fire", entry.fireTime.ToString(kTimeFormat)},
          {"repeat_seconds", entry.repeatSeconds},
          {"channel", entry.channel},
          {"intent", entry.intent},
          {"small_icon", entry.smallIcon},
          {"large_icon", entry.largeIcon},
          {"big_picture", entry.bigPicture},
          {"shown", entry.isShown}};
}

/// A member of the type that `T` asks for; its default when it is absent, nothing when it is of another type.
template <class T>
std::optional<T> MemberOf(const Json& json, std::string_view name, T absent = {}) {
  const auto found = json.find(name);
  if (found == json.end()) return absent;
  if constexpr (std::same_as<T, std::string>) {
    if (found->is_string()) return found->get<std::string>();
  } else if constexpr (std::same_as<T, bool>) {
    if (found->is_boolean()) return found->get<bool>();
  } else {
    // Tested before the conversion, which would otherwise wrap: an id of 3000000000 is past the
    // int32_t limit of 2147483647 and gives nothing, and so does 5.0, which the parser holds as a
    // floating-point number.
    if (found->is_number_integer() && *found >= std::numeric_limits<T>::min() &&
        *found <= std::numeric_limits<T>::max())
      return found->get<T>();
  }
  return std::nullopt;
}

/// A damaged entry is dropped rather than taking the whole list with it.
std::optional<NotificationSpool::Entry> FromJson(const Json& json) {
  // MemberOf would turn an absent id into 0, a valid id, so its presence is checked first.
  if (!json.is_object() || !json.contains("id")) return std::nullopt;
  const std::optional<std::string> fireText = MemberOf<std::string>(json, "fire");
  const std::optional<DateTime> fire = fireText ? DateTime::Parse(*fireText) : std::nullopt;
  const auto id = MemberOf<int32_t>(json, "id");
  const auto sender = MemberOf<std::string>(json, "sender");
  const auto repeatSeconds = MemberOf<int64_t>(json, "repeat_seconds");
  const auto isShown = MemberOf<bool>(json, "shown");
  if (!fire || !id || !sender || !repeatSeconds || *repeatSeconds > kLongestRepeatSeconds || !isShown)
    return std::nullopt;
  NotificationSpool::Entry entry;
  entry.sender = *sender == "module" ? NotificationSpool::Sender::Module : NotificationSpool::Sender::System;
  entry.id = *id;
  entry.fireTime = *fire;
  entry.repeatSeconds = std::max<int64_t>(0, *repeatSeconds);
  entry.isShown = *isShown;
  for (const auto& [name, member] : {std::pair{"title", &NotificationSpool::Entry::title},
                                     {"text", &NotificationSpool::Entry::text},
                                     {"channel", &NotificationSpool::Entry::channel},
                                     {"intent", &NotificationSpool::Entry::intent},
                                     {"small_icon", &NotificationSpool::Entry::smallIcon},
                                     {"large_icon", &NotificationSpool::Entry::largeIcon},
                                     {"big_picture", &NotificationSpool::Entry::bigPicture}}) {
    // An absent text is empty and accepted; one of another type, such as a number, drops the whole
    // entry.
    std::optional<std::string> text = MemberOf<std::string>(json, name);
    if (!text) return std::nullopt;
    entry.*member = *std::move(text);
  }
  return entry;
}

}  // namespace

NotificationSpool::NotificationSpool(std::filesystem::path dataFolder) : file(FileIn(dataFolder)) {}

std::filesystem::path NotificationSpool::FileIn(const std::filesystem::path& dataFolder) {
  return dataFolder / kFileName;
}

void NotificationSpool::Schedule(Entry entry) {
  const std::scoped_lock lock(mutex);
  Load();
  // Taking the old one out before the limit is checked lets a replacement through on a full phone:
  // 500 entries become 499, and the new one fits. A shown one of the same id stays.
  std::erase_if(Loaded().entries,
                [&](const Entry& old) { return !old.isShown && old.sender == entry.sender && old.id == entry.id; });
  if (Loaded().entries.size() >= kMostEntries) {
    EngineLog::Warning(fmt::format("The phone holds {} notifications, and refuses another", kMostEntries));
    // Nothing was erased if this point is reached, since Load accepts at most 500 entries, so the
    // file needs no Save.
    return;
  }
  entry.isShown = false;
  Loaded().entries.push_back(std::move(entry));
  Save();
}

void NotificationSpool::Cancel(Sender sender, int32_t id) {
  const std::scoped_lock lock(mutex);
  Load();
  std::erase_if(Loaded().entries,
                [&](const Entry& entry) { return !entry.isShown && entry.sender == sender && entry.id == id; });
  Save();
}

void NotificationSpool::CancelScheduled(Sender sender) {
  const std::scoped_lock lock(mutex);
  Load();
  // A start cancels what is left; with nothing to cancel, the file on the disk is already right.
  if (std::erase_if(Loaded().entries, [&](const Entry& entry) { return !entry.isShown && entry.sender == sender; }))
    Save();
}

void NotificationSpool::CancelShown(Sender sender) {
  const std::scoped_lock lock(mutex);
  Load();
  if (std::erase_if(Loaded().entries, [&](const Entry& entry) { return entry.isShown && entry.sender == sender; }))
    Save();
}

bool NotificationSpool::IsScheduled(Sender sender, int32_t id) const {
  const std::scoped_lock lock(mutex);
  Load();
  // A repeating notification that has fired can be in the list twice, shown and scheduled for its
  // next time; only the second counts.
  return std::ranges::any_of(
      Loaded().entries, [&](const Entry& entry) { return !entry.isShown && entry.sender == sender && entry.id == id; });
}

std::vector<NotificationSpool::Entry> NotificationSpool::Entries() const {
  const std::scoped_lock lock(mutex);
  Load();
  return Loaded().entries;
}

std::vector<NotificationSpool::Entry> NotificationSpool::ShowDue(DateTime utcNow) {
  const std::scoped_lock lock(mutex);
  Load();
  std::vector<Entry> shown;
  std::vector<Entry> repeats;
  for (Entry& entry : Loaded().entries) {
    if (entry.isShown || entry.fireTime > utcNow) continue;
    if (entry.repeatSeconds > 0) {
      // Copied before the mark below, so the next occurrence is still a scheduled one.
      Entry next = entry;
      // The first time after now, however many were missed.
      const auto missed = static_cast<int64_t>((utcNow - next.fireTime).TotalSeconds()) / next.repeatSeconds + 1;
      // Due at 10:00:00 every 60 seconds and seen at 10:02:30, it moves 150 / 60 + 1 = 3 steps on,
      // to 10:03:00. Seen at 10:02:00 it moves 3 steps as well, so the next time is never utcNow
      // itself.
      next.fireTime = next.fireTime.AddSeconds(static_cast<double>(missed * next.repeatSeconds));
      // Held back until the loop ends, because growing the vector here could invalidate the
      // reference and the iterators in use.
      repeats.push_back(std::move(next));
    }
    entry.isShown = true;
    shown.push_back(entry);
  }
  // A shown one replaces the one of the same id that was on show before it.
  for (const Entry& entry : shown) {
    // The strict comparison spares the entry that has just been shown, which is in the list too.
    // The loop runs over copies, so erasing from the list does not disturb it.
    std::erase_if(Loaded().entries, [&](const Entry& old) {
      return old.isShown && old.sender == entry.sender && old.id == entry.id && old.fireTime < entry.fireTime;
    });
  }
  std::ranges::move(repeats, std::back_inserter(Loaded().entries));
  if (!shown.empty()) Save();
  return shown;
}

bool NotificationSpool::Tap(int32_t id) {
  const std::scoped_lock lock(mutex);
  Load();
  auto& entries = Loaded().entries;
  // The game's own notifications first: their six-digit ids are what a player of the tools knows.
  auto found = std::ranges::find_if(entries, [&](const Entry& e) { return e.sender == Sender::Module && e.id == id; });
  if (found == entries.end())
    found = std::ranges::find_if(entries, [&](const Entry& e) { return e.sender == Sender::System && e.id == id; });
  if (found == entries.end()) return false;
  // Copied before the erase, which ends the life of what found points to. A tap that has not been
  // taken yet is overwritten.
  Loaded().tapped = *found;
  // A tapped repeating notification keeps its schedule; only what was on show goes.
  if (found->isShown || found->repeatSeconds == 0) {
    entries.erase(found);
  }
  Save();
  return true;
}

std::optional<NotificationSpool::Entry> NotificationSpool::TakeTapped() {
  const std::scoped_lock lock(mutex);
  Load();
  std::optional<Entry> tapped = std::exchange(Loaded().tapped, std::nullopt);
  // The file must forget it as well, or the next call would read it again.
  if (tapped) Save();
  return tapped;
}

std::string NotificationSpool::Permission() const {
  const std::scoped_lock lock(mutex);
  Load();
  return Loaded().permission;
}

void NotificationSpool::SetPermission(std::string state) {
  const std::scoped_lock lock(mutex);
  Load();
  Loaded().permission = std::move(state);
  Save();
}

NotificationSpool::Contents& NotificationSpool::Loaded() const {
  // Load must have run under the same lock; the reference holds until the next Load.
  return *contents;
}

void NotificationSpool::Load() const {
  // Read afresh by every call: the tools change the file while the game runs.
  contents.emplace();
  if (!Files::Exists(file)) return;
  const std::optional<uint64_t> size = Files::Size(file);
  const std::optional<std::string> text =
      size && *size <= kMostFileBytes ? Files::Read(file) : std::optional<std::string>();
  const Json json = text ? ParseBoundedJson(*text) : Json(Json::value_t::discarded);
  const auto entries = json.is_object() ? json.find("entries") : json.end();
  const bool hasEntries = json.is_object() && entries != json.end();
  // Empty when the member is absent, which is fine, and nothing when the file is no object or the
  // member no string, which makes the list damaged.
  const std::optional<std::string> permission =
      json.is_object() ? MemberOf<std::string>(json, "permission") : std::nullopt;
  if (!permission || (hasEntries && (!entries->is_array() || entries->size() > kMostEntries)) ||
      (json.contains("tapped") && !json["tapped"].is_object())) {
    SetAside();
    return;
  }
  size_t dropped = 0;
  if (hasEntries) {
    for (const Json& item : *entries) {
      if (auto entry = FromJson(item)) {
        contents->entries.push_back(std::move(*entry));
      } else {
        ++dropped;
      }
    }
  }
  if (dropped > 0)
    EngineLog::Warning(fmt::format("{} damaged notifications are left out of {}", dropped, file.string()));
  // A tapped object that FromJson turns down counts as no tap, and the list is kept.
  if (json.contains("tapped")) contents->tapped = FromJson(json["tapped"]);
  contents->permission = *permission;
}

void NotificationSpool::SetAside() const {
  Files::Path aside = file;
  // Appends to the file name itself, giving notifications.json.damaged; /= would name a file
  // inside a folder.
  aside += kDamagedSuffix;
  const bool isMoved = Files::Move(file, aside);
  EngineLog::Warning(
      fmt::format("The notification list is damaged, and the phone starts with an empty one: {}",
                  isMoved ? "it is set aside as " + aside.string() : "it cannot be moved from " + file.string()));
}

void NotificationSpool::DeleteLeftTemporaries() {
  const std::scoped_lock lock(mutex);
  Files::DeleteLeftTemporaries(file);
}

void NotificationSpool::Save() const {
  Json entries = Json::array();
  for (const Entry& entry : contents->entries) entries.push_back(ToJson(entry));
  Json json = {{"entries", std::move(entries)}, {"permission", contents->permission}};
  // Left out when there is none: Load takes an absent member as no tap, but a null would make the
  // whole list damaged.
  if (contents->tapped) json["tapped"] = ToJson(*contents->tapped);
  if (!Files::Write(file, json.dump(2)))
    EngineLog::Warning("The notification list cannot be written: " + file.string());
}

}  // namespace Glimmet::Platform::Java
