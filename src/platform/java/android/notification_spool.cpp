#include "platform/java/android/notification_spool.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/engine_log.h"
#include "engine/base/system/files.h"

namespace Glimmet::Platform::Java {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "notifications.json";
constexpr std::string_view kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";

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

/// A damaged entry is dropped rather than taking the whole list with it.
std::optional<NotificationSpool::Entry> FromJson(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  const std::optional<DateTime> fire = DateTime::Parse(json.value("fire", ""));
  if (!fire || !json.contains("id") || !json["id"].is_number_integer()) return std::nullopt;
  NotificationSpool::Entry entry;
  entry.sender =
      json.value("sender", "") == "module" ? NotificationSpool::Sender::Module : NotificationSpool::Sender::System;
  entry.id = json["id"].get<int32_t>();
  entry.title = json.value("title", "");
  entry.text = json.value("text", "");
  entry.fireTime = *fire;
  entry.repeatSeconds = std::max<int64_t>(0, json.value("repeat_seconds", int64_t{0}));
  entry.channel = json.value("channel", "");
  entry.intent = json.value("intent", "");
  entry.smallIcon = json.value("small_icon", "");
  entry.largeIcon = json.value("large_icon", "");
  entry.bigPicture = json.value("big_picture", "");
  entry.isShown = json.value("shown", false);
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
  std::erase_if(Loaded().entries,
                [&](const Entry& old) { return !old.isShown && old.sender == entry.sender && old.id == entry.id; });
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
      Entry next = entry;
      while (next.fireTime <= utcNow) next.fireTime = next.fireTime.AddSeconds(static_cast<double>(next.repeatSeconds));
      repeats.push_back(std::move(next));
    }
    entry.isShown = true;
    shown.push_back(entry);
  }
  // A shown one replaces the one of the same id that was on show before it.
  for (const Entry& entry : shown) {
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
  return *contents;
}

void NotificationSpool::Load() const {
  // Read afresh by every call: the tools change the file while the game runs.
  contents.emplace();
  const std::optional<std::string> text = Files::Read(file);
  if (!text) return;
  const Json json = Json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    EngineLog::Warning("The notification list is unreadable and starts empty: " + file.string());
    return;
  }
  for (const Json& item : json.value("entries", Json::array()))
    if (auto entry = FromJson(item)) contents->entries.push_back(std::move(*entry));
  if (json.contains("tapped")) contents->tapped = FromJson(json["tapped"]);
  contents->permission = json.value("permission", "");
}

void NotificationSpool::Save() const {
  Json entries = Json::array();
  for (const Entry& entry : contents->entries) entries.push_back(ToJson(entry));
  Json json = {{"entries", std::move(entries)}, {"permission", contents->permission}};
  if (contents->tapped) json["tapped"] = ToJson(*contents->tapped);
  if (!Files::Write(file, json.dump(2)))
    EngineLog::Warning("The notification list cannot be written: " + file.string());
}

}  // namespace Glimmet::Platform::Java
