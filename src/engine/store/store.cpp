/*
 * Answers reads from values in memory and passes changes to a StoreWriter. Set and DeleteKey alter
 * the values at once and note the change for the frame, so reads see it before it is written.
 * EndFrame submits the frame's changes together. Open fills the values and creates the writer;
 * without a writer, changes stay in memory only.
 */
#include "engine/store/store.h"

#include <memory>
#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/base/system/files.h"
#include "engine/store/store_writer.h"

namespace Glimmet {
namespace {

struct StoreState {
  StoreValues values;
  StoreChanges thisFrame;
  bool saveRequested = false;
  std::unique_ptr<StoreWriter> writer;
  /// What `OnFailingChanged` last told.
  bool wasFailing = false;
};

Slot<StoreState> state;

template <class T>
const T* Find(std::string_view key) {
  const auto found = state->values.find(key);
  // A value of another type counts as missing: GetInt on a key that holds a float returns the
  // fallback.
  return found == state->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T PlausibleOrZero(T amount) {
  // Both bounds are included. A stored -5 gives 0, and so does NaN, which fails both comparisons.
  return amount >= 0 && amount <= Store::kMostCount ? amount : 0;
}

/// The writer finds out on its own thread; its listeners hear of it on the main one.
[[gnu::hot]] void TellIfFailingChanged() {
  if (const bool failing = Store::IsFailing(); std::exchange(state->wasFailing, failing) != failing) {
    Store::OnFailingChanged.Raise();
  }
}

Files::Path ReserveOf(const Files::Path& database) {
  return database.parent_path() / "store.reserve";
}

void Load(const Files::Path& path) {
  StoreFile file(path);
  // The values are read before the file moves into the writer. If reading throws, the state is
  // left as it was.
  state->values = file.Load();
  state->writer = std::make_unique<StoreWriter>(std::move(file), ReserveOf(path));
}

/// Gives the database and its log a name that no earlier damaged store has.
std::string MoveAside(const std::string& file) {
  // For "store.sqlite" this gives "store.sqlite.damaged", then "store.sqlite.damaged-2". The
  // suffixes stay at the end, so that the side files still match the name of their database.
  std::string aside = file + ".damaged";
  for (int number = 2; Files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (Files::Exists(file + suffix) && !Files::Move(file + suffix, aside + suffix)) {
      throw StoreFile::Error("it is damaged and cannot be moved aside", false);
    }
  }
  return aside;
}

void LoadOrReplace(const Files::Path& file) {
  try {
    Load(file);
  } catch (const StoreFile::Error& error) {
    if (!error.IsDamage()) throw;
    // MoveAside runs while the notice is put together, so the old file is out of the way before
    // the second Load. An error from either goes on to Open.
    const std::string notice = fmt::format("The store is damaged ({}); it was moved to {} and a new one begins",
                                           error.what(), MoveAside(file));
    EngineLog::Warning(notice);
    // The player has lost progress, and should not have to find that out from a log.
    fmt::print(stderr, "{}\n", notice);
    Load(file);
  }
}

}  // namespace

int32_t Store::GetInt(std::string_view key, int32_t fallback) {
  const auto* value = Find<int32_t>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int32_t Store::GetCount(std::string_view key) {
  return PlausibleOrZero(GetInt(key));
}

float Store::GetMeasure(std::string_view key) {
  return PlausibleOrZero(GetFloat(key));
}

bool Store::HasKey(std::string_view key) {
  return state->values.contains(key);
}

const StoreValues& Store::All() {
  return state->values;
}

void Store::Set(std::string_view key, StoreValue value) {
  const auto found = state->values.find(key);
  // The type counts too: replacing the int 1 with the float 1 is a change.
  if (found != state->values.end() && found->second == value) return;
  // Only the last change to a key in a frame is kept: setting 1 and then 2 submits just 2. This
  // line copies the value, because the next one moves it away.
  state->thisFrame.insert_or_assign(std::string(key), value);
  state->values.insert_or_assign(std::string(key), std::move(value));
}

void Store::DeleteKey(std::string_view key) {
  const auto found = state->values.find(key);
  if (found == state->values.end()) return;
  // An empty optional stands for a deletion. It is noted before the erase, which destroys the key
  // that `found` refers to and that DeleteAll passes in as a view.
  state->thisFrame.insert_or_assign(found->first, std::nullopt);
  state->values.erase(found);
}

void Store::DeleteAll() {
  while (!state->values.empty()) DeleteKey(state->values.begin()->first);
}

void Store::Save() {
  state->saveRequested = true;
}

void Store::Open(const std::filesystem::path& file) {
  for (bool mayRetry = true;; mayRetry = false) {
    try {
      LoadOrReplace(file);
      return;
    } catch (const StoreFile::Error& error) {
      // A disk that filled up while the game was away leaves no room to open the database in, which the reserve
      // keeps too.
      const Files::Path reserve = ReserveOf(file);
      // One retry at most, and only if deleting the reserve succeeded. Damage is not retried, as
      // more room would not mend it.
      if (mayRetry && !error.IsDamage() && Files::Exists(reserve) && Files::Delete(reserve)) {
        EngineLog::Warning(fmt::format("The store gives up its reserve to be opened: {}", error.what()));
        continue;
      }
      throw FatalError(fmt::format("The store {} cannot be opened: {}", file.string(), error.what()));
    }
  }
}

[[gnu::hot]] void Store::EndFrame() {
  StoreChanges changes = std::exchange(state->thisFrame, {});
  const bool saveRequested = std::exchange(state->saveRequested, false);
  if (!state->writer) return;
  // Submitted before Hurry, so that a requested save covers this frame's changes.
  if (!changes.empty()) state->writer->Submit(std::move(changes));
  if (saveRequested) state->writer->Hurry();
  TellIfFailingChanged();
}

bool Store::Flush() {
  // Hands over the changes made so far in this frame, so that the flush includes them.
  EndFrame();
  if (!state->writer) return true;
  const bool flushed = state->writer->Flush();
  // Asked again, because the flush itself may have begun or ended a failure.
  TellIfFailingChanged();
  return flushed;
}

[[gnu::hot]] bool Store::IsFailing() {
  return state->writer && state->writer->IsFailing();
}

}  // namespace Glimmet
