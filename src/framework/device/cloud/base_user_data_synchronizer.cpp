/*
 * Keeps the tracked keys of the local store in step with a copy in the cloud. Setup asks for the
 * cloud's timestamps; if this app's entry differs from the local one, the copy is fetched and
 * merged by rules, and local values that differ are then sent up. Later pauses and progress
 * changes trigger further uploads, limited by cooldowns. latestServerData is the picture of what
 * the cloud holds, and nothing is uploaded until it is set. Data travels either through a REST
 * item or through the callback-based cloud methods, and both routes end in the same handlers.
 */
#include "framework/device/cloud/base_user_data_synchronizer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/http_status.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/system/system_info.h"
#include "engine/base/time/date_time.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/json_error.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/scheduling/main_thread_dispatcher.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {
namespace {

using Core::Log;
using Misc::Internal::MainThreadDispatcher;
namespace Tag = Core::Internal::Tag;

constexpr int kDaysOfRecentOtherDevice = 6;

UserDataConfig ReadConfig() {
  return GameData::RemoteConfigManager::GetJsonClass("OSK_user_data_config", UserDataConfig());
}

/// The object that the text holds; an empty one for anything else, also for a text that the reader refuses, such as
/// one nested too deeply. A document of the cloud is outside input: what cannot be read is taken as empty, so that the
/// local data goes up in its place.
JsonDict ObjectOf(const std::string& text) {
  try {
    JsonObject json = OstrelJson::Deserialize(text);
    return json.Kind() == JsonKind::Object ? std::move(json).DictValue() : JsonDict();
  } catch (const JsonError& error) {
    Log::Warning(Tag::CLOUD, std::string("A cloud document cannot be read: ") + error.what());
    return JsonDict();
  }
}

std::string TextOf(const JsonDict& object) {
  return OstrelJson::Serialize(JsonObject(object));
}

/// A stored timestamp text as a date; "0", or a text that is not one, is the minimum date.
DateTime StoredDate(std::string_view key) {
  return DateTime::FromBinary(ParseLong(Store::GetString(key, "0")).value_or(0));
}

/// The player's id alone opens the item, so it stays out of the log.
std::string Masked(std::string text) {
  // Without an id there is nothing to mask, and Replace is not handed an empty search text.
  const std::string id = UserIdentification::GetID();
  return id.empty() ? text : Replace(text, id, "***");
}

// The same text goes to the cloud and into the local store, which is what lets
// CompareCloudAndLocalTimestamp test for plain equality.
std::string NowTimestamp() {
  return std::to_string(DateTime::Now().ToBinary());
}

}  // namespace

BaseUserDataSynchronizer::BaseUserDataSynchronizer()
    : CLOUD_DATA_KEY(SystemInfo::BundleId() + ".cloudData"),
      _trackedKeyConfigsDict(GetOstrelKeyConfigs()),
      _combinationDict(GetOstrelCombinationRules()) {
  // Every data type that a tracked key can have needs an operator here, because the lookups have
  // no fallback.
  typeOperators[DataType::String] = std::make_unique<StringOperator>();
  typeOperators[DataType::Int] = std::make_unique<IntOperator>();
  typeOperators[DataType::Float] = std::make_unique<FloatOperator>();
  // Listeners in OnUserDataSet last until a scene is unloaded; those in OnUserDataSetPersistent
  // are not cleared here.
  onSceneUnloaded = Listener<const SceneInfo&>([this](const SceneInfo&) { OnUserDataSet.Clear(); });
  Scenes::OnUnloaded.Add(onSceneUnloaded);
}

BaseUserDataSynchronizer::~BaseUserDataSynchronizer() {
  Scenes::OnUnloaded.Remove(onSceneUnloaded);
  // Still waiting for the player's id: the report must not reach an object that is gone.
  if (onUserIdSet) UserIdentification::RemoveUserIDListener(onUserIdSet);
  if (!hasSetUp) return;
  Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(onPauseStateChanged);
  Core::UserData::RemoveProgressListener(onProgressChanged);
}

UserDataConfig BaseUserDataSynchronizer::Config() const {
  return ReadConfig();
}

bool BaseUserDataSynchronizer::IsRestMode() const {
  return Config().serverSave && Core::ResourceData::GetStore() != Core::Store::Arcade;
}

// The key must be tracked. PrepareDataEntryRules takes over rules only for tracked keys, and
// SetUserPrefs filters the cloud's keys before it comes here.
const TypeOperator& BaseUserDataSynchronizer::OperatorOf(std::string_view key) const {
  return *typeOperators.at(_trackedKeyConfigsDict.At(key).dataType);
}

void BaseUserDataSynchronizer::Init() {
  // The record is read at each use, so what the first fetch brings holds from then on; but a fetch that switches the
  // copy on later does not start it in this run.
  if (!IsActive()) return;
  // The tables must be complete before Setup, since the answers it asks for are merged by them.
  // The Arcade store goes ahead without a verified id.
  PrepareDataEntryRules();
  if (UserIdentification::IsVerified() || Core::ResourceData::GetStore() == Core::Store::Arcade) return Setup();
  // Only the first report counts: after an unverified one the copy stays off for the run.
  onUserIdSet = UserIdentification::IdListener(
      [this](const std::string&, bool verified) {
        UserIdentification::RemoveUserIDListener(onUserIdSet);
        if (verified) Setup();
      },
      "UserDataSynchronizer.OnUserIdSet");
  UserIdentification::AddUserIDListener(onUserIdSet);
}

// The null check also covers PrepareDataEntryRules, which dereferences the same instance and runs
// only after this returned true.
bool BaseUserDataSynchronizer::IsActive() const {
  const CloudPrefsConfig* prefs = CloudPrefsConfig::Instance();
  return prefs && prefs->IsActive && Config().dbActive;
}

// Timestamp and fetch answers still on their way are ignored from here on, as their handlers
// return early while the lock is set. Clearing isRequesting lets a later FetchUserData begin, and
// that lifts the lock.
void BaseUserDataSynchronizer::LockUserData() {
  isRequesting = false;
  lockUserData = true;
}

// Tracked keys come first because addRules drops any rule whose key is not tracked. Entries that
// exist already win: a key with a combination rule from the constructor keeps it even if the prefs
// name another.
void BaseUserDataSynchronizer::PrepareDataEntryRules() {
  const CloudPrefsConfig& prefs = *CloudPrefsConfig::Instance();
  for (const auto& [key, config] : prefs.TrackedKeys) {
    if (!_trackedKeyConfigsDict.contains(key)) _trackedKeyConfigsDict[key] = config;
  }
  const auto addRules = [this](const std::vector<KeyComparisonInfo>& rules, auto& table) {
    for (const KeyComparisonInfo& rule : rules) {
      if (_trackedKeyConfigsDict.contains(rule.key) && !table.contains(rule.key)) table[rule.key] = rule.comparisonType;
    }
  };
  addRules(prefs.CombinationRules, _combinationDict);
  addRules(prefs.SelectionRules, _selectionDict);
}

// Also runs again for each FetchUserData: the timestamp request is repeated, while hasSetUp keeps
// the pause and progress listeners from being added twice.
void BaseUserDataSynchronizer::Setup() {
  isRequesting = true;
  GetLastCloudUpdateTimestamp([this](const std::string& document) { CompareCloudAndLocalTimestamp(document); },
                              [this] { OnTimestampFailed(); });
  if (hasSetUp) return;
  hasSetUp = true;
  onPauseStateChanged = Listener<bool>(
      [this](bool paused) {
        if (paused) SyncUserData(false);
      },
      "UserDataSynchronizer.OnPause");
  // The progress moves in the middle of what the game records for a win; deciding once the game is through with it
  // keeps a copy from going up with half of the win, which a reinstall would then get.
  onProgressChanged = Listener<int>(
      [this](int) {
        // Three progress reports before the dispatcher runs lead to one sync. The flag is reset
        // before syncing, so progress reported during the sync queues another.
        if (std::exchange(isProgressSyncQueued, true)) return;
        MainThreadDispatcher::Enqueue([this] {
          isProgressSyncQueued = false;
          SyncUserData(false);
        });
      },
      "UserDataSynchronizer.OnProgress");
  Core::AppPauseTracker::AddPersistentPauseStateChangedListener(onPauseStateChanged);
  Core::UserData::AddProgressListener(onProgressChanged);
}

// latestServerData is left alone: if no earlier answer has set it, the cloud's state stays unknown
// and SyncUserData sends nothing.
void BaseUserDataSynchronizer::OnTimestampFailed() {
  if (lockUserData) return;
  Report(std::nullopt, false);
  isRequesting = false;
}

void BaseUserDataSynchronizer::CompareCloudAndLocalTimestamp(const std::string& document) {
  if (lockUserData) return;
  const JsonDict timestamps = ObjectOf(document);
  const std::string local = Store::GetString(LAST_DATA_CHANGE_KEY, "0");
  // Compared as texts: both are the decimal form of one packed date.
  if (const JsonObject* member = timestamps.Find(SystemInfo::BundleId())) {
    const std::string cloud = member->ToString();
    // Neither side is taken as newer here. With a local "400", both "500" and "300" in the cloud
    // lead to a fetch, and SetUserPrefs decides by the values. The cloud's timestamp is kept as
    // the time of another device's change, which ShouldSendData reads.
    if (cloud != local) {
      Store::SetString(LAST_CLOUD_DEVICE_CHANGE_KEY, cloud);
      Store::Save();
      return Fetch(cloud);
    }
    // Equal timestamps mean that no download is needed, as the cloud's content can be rebuilt from
    // local records. If the rebuilt picture is empty, a sync is tried at once.
    SetLocalDataAsLatestServerData();
    Report(DataMap(), false);
    isRequesting = false;
    if (latestServerData->empty()) SyncUserData(false);
    return;
  }
  // The cloud has no entry for this app. The empty picture makes each tracked key in the store
  // count as changed.
  latestServerData = DataMap();
  Report(DataMap(), false);
  isRequesting = false;
  SyncUserData(false);
}

// Rebuilds the cloud's content from the local values and the record of unsent changes. With coins
// 120, level 5 and skin 3 in the store and a record of {"coins": 100, "skin": null}, the picture
// becomes coins 100 and level 5: null says that the cloud had no such key. The marker
// INITIALIZE_EMPTY_KEY leaves the picture empty, so everything is compared as new.
void BaseUserDataSynchronizer::SetLocalDataAsLatestServerData() {
  const std::string pending = Store::GetString(LOCAL_DATA_SYNCED_VALUES_KEY, "{}");
  latestServerData = DataMap();
  if (pending == INITIALIZE_EMPTY_KEY) return;
  for (const auto& [key, config] : _trackedKeyConfigsDict) {
    if (Store::HasKey(key)) (*latestServerData)[key] = typeOperators.at(config.dataType)->GetPrefsUntyped(key);
  }
  // What is still to be sent was not in the cloud yet: the cloud holds the values that the record kept.
  for (const auto& [key, value] : ObjectOf(pending)) {
    if (!latestServerData->contains(key)) continue;
    if (value.IsNull()) {
      latestServerData->Remove(key);
    } else {
      (*latestServerData)[key] = value;
    }
  }
}

void BaseUserDataSynchronizer::Fetch(const std::string& timestamp) {
  if (IsRestMode()) {
    Core::Internal::CoroutineManager::Invoke(FetchFromServer(timestamp));
    return;
  }
  GetCloudData([this, timestamp](const std::string& document) { OnFetched(timestamp, document); },
               [this] { OnFetchedEmpty(); }, [this] { OnFetchFailed(); });
}

// The timestamp is stored only after the merge; stored earlier, an interruption could make the
// next start believe that it already has this copy. The forced sync then sends the local values
// that won over the cloud's, without waiting for a cooldown.
void BaseUserDataSynchronizer::OnFetched(const std::string& timestamp, const std::string& document) {
  if (lockUserData) return;
  const DataMap changes = SetUserPrefs(document);
  Store::SetString(LAST_DATA_CHANGE_KEY, timestamp);
  Store::Save();
  Report(changes, true);
  isRequesting = false;
  Log::Info(Tag::CLOUD, "User data fetched successfully");
  SyncUserData(true);
}

void BaseUserDataSynchronizer::OnFetchedEmpty() {
  if (lockUserData) return;
  Report(DataMap(), true);
  isRequesting = false;
  // Must be set before the sync, which does nothing without a picture. Being empty, it makes the
  // forced sync send every tracked key in the store.
  latestServerData = DataMap();
  Log::Info(Tag::CLOUD, "User data not found on server. Syncing local data.");
  SyncUserData(true);
}

void BaseUserDataSynchronizer::OnFetchFailed() {
  if (lockUserData) return;
  Report(std::nullopt, true);
  isRequesting = false;
  Log::Error(Tag::CLOUD, "Failed to fetch user data");
}

// Merges in two steps: the selection rules pick one side as a whole, then each key with a
// combination rule is merged on its own, whichever side won. The result holds only the cloud
// values that were actually written to the store.
BaseUserDataSynchronizer::DataMap BaseUserDataSynchronizer::SetUserPrefs(const std::string& document) {
  DataMap changes;
  // The loops walk this copy because the guard removes refused keys from latestServerData on the
  // way.
  const DataMap cloud = ObjectOf(document);
  latestServerData = cloud;
  // A value of the wrong type, or one that the game cannot hold, is left out of the merge and of the picture, so that
  // it stops nothing, costs nothing and is replaced by the local value at the next upload.
  const auto guarded = [this](const std::string& key, const JsonObject& value, const auto& step) {
    try {
      OperatorOf(key).CheckRange(value, _trackedKeyConfigsDict.At(key));
      step();
    } catch (const CloudValueError& error) {
      Log::Error(Tag::CLOUD, fmt::format("The cloud value of {} is skipped: {}", key, error.what()));
      latestServerData->Remove(key);
    }
  };

  bool isServerNewer = false;
  // The first rule that is no tie decides: if the first key gives 0 and the second 1, the cloud's
  // side is taken. A key that only the local store has decides for the local side, and one that
  // neither has is passed over. If all tie, local values stay.
  for (const auto& [key, rule] : _selectionDict) {
    const JsonObject* value = cloud.Find(key);
    if (!value) {
      if (Store::HasKey(key)) break;
      continue;
    }
    // A refused value leaves this at 0, so it counts as a tie and the next rule decides.
    int verdict = 0;
    guarded(key, *value, [&] { verdict = OperatorOf(key).CheckIfSuperior(key, *value, rule); });
    if (verdict == 1) isServerNewer = true;
    if (verdict != 0) break;
  }

  if (isServerNewer) {
    for (const auto& [key, value] : cloud) {
      // Untracked keys have no operator to write them, and keys with a combination rule are left
      // to the loop below.
      if (!_trackedKeyConfigsDict.contains(key) || _combinationDict.contains(key)) continue;
      guarded(key, value, [&] {
        if (OperatorOf(key).SetPrefsIfDifferent(key, value)) changes[key] = value;
      });
    }
  }
  for (const auto& [key, rule] : _combinationDict) {
    const JsonObject* value = cloud.Find(key);
    if (!value) continue;
    guarded(key, *value, [&] {
      if (OperatorOf(key).SetPrefsIfSuperior(key, *value, rule)) changes[key] = *value;
    });
  }
  Store::Save();
  return changes;
}

void BaseUserDataSynchronizer::SyncUserData(bool force) {
  // Before the cloud's content is known, an upload could overwrite a copy that this device has
  // never seen.
  if (!latestServerData) return;
  if (IsRestMode()) return SyncServerData(force);
  SyncCloudData(force);
}

// One differing key is enough to send the full set of tracked values, unlike SyncServerData, which
// sends only the differences.
void BaseUserDataSynchronizer::SyncCloudData(bool force) {
  bool anyChanged = false;
  bool anyPrimaryKeyChanged = false;
  DataMap saved;
  for (const auto& [key, config] : _trackedKeyConfigsDict) {
    if (!Store::HasKey(key)) continue;
    const TypeOperator& type = *typeOperators.at(config.dataType);
    // Stays true for a key that the cloud lacks and for a cloud value that the operator refuses,
    // so both get replaced.
    bool isChanged = true;
    if (const JsonObject* cloud = latestServerData->Find(key)) {
      try {
        isChanged = type.CheckIfDifferent(key, *cloud);
      } catch (const CloudValueError& error) {
        Log::Error(Tag::CLOUD, fmt::format("The cloud value of {} is replaced: {}", key, error.what()));
      }
    }
    anyChanged = anyChanged || isChanged;
    anyPrimaryKeyChanged = anyPrimaryKeyChanged || (isChanged && config.updatePriority == UpdatePriority::Primary);
    saved[key] = type.GetPrefsUntyped(key);
  }
  if (!anyChanged) {
    Log::Info(Tag::CLOUD, "No data changed to sync");
    return;
  }
  // Written before the cooldown is considered: if the upload is skipped or fails, the next start
  // still knows that the cloud is behind.
  Store::SetString(LOCAL_DATA_SYNCED_VALUES_KEY, INITIALIZE_EMPTY_KEY);
  if (!force && !ShouldSendData(anyPrimaryKeyChanged)) return;
  // The timestamp follows the data: a timestamp without its data would make the other devices fetch the old copy.
  SetCloudData(
      saved,
      [this, saved] {
        SendDataSuccessCallback(saved);
        GetLastCloudUpdateTimestamp([this](const std::string& document) { UpdateCloudTimestamp(document); }, nullptr);
      },
      [] { Log::Error(Tag::CLOUD, "Failed to sync user data"); });
}

void BaseUserDataSynchronizer::SyncServerData(bool force) {
  bool anyPrimaryKeyChanged = false;
  DataMap changes;
  DataMap pending;
  for (const auto& [key, config] : _trackedKeyConfigsDict) {
    if (!Store::HasKey(key)) continue;
    const TypeOperator& type = *typeOperators.at(config.dataType);
    const JsonObject* cloud = latestServerData->Find(key);
    if (cloud) {
      const auto rule = _combinationDict.Find(key);
      // A key under this rule is sent only while the cloud has no value for it.
      if (rule && *rule == ComparisonType::First) continue;
      try {
        if (!type.CheckIfDifferent(key, *cloud)) continue;
      } catch (const CloudValueError& error) {
        Log::Error(Tag::CLOUD, fmt::format("The cloud value of {} is replaced: {}", key, error.what()));
      }
    }
    changes[key] = type.GetPrefsUntyped(key);
    // Records what the cloud still holds, not the new value: for coins going from 100 to 120,
    // changes gets 120 and pending 100. Null stands for a key that the cloud lacks, as
    // SetLocalDataAsLatestServerData expects.
    pending[key] = cloud ? *cloud : JsonObject();
    anyPrimaryKeyChanged = anyPrimaryKeyChanged || config.updatePriority == UpdatePriority::Primary;
  }
  Store::SetString(LOCAL_DATA_SYNCED_VALUES_KEY, TextOf(pending));
  if (changes.empty() || (!force && !ShouldSendData(anyPrimaryKeyChanged))) return;
  Log::Info(Tag::CLOUD, "Sending user data");
  Core::Internal::CoroutineManager::Invoke(SendToServer(std::move(changes)));
}

// With a primaryCooldown of 5 and a secondaryCooldown of 60, any change goes up after 61 minutes.
// After 20 minutes it does so only if a primary key changed and another device's change is at most
// 6 days old, and after 3 minutes nothing does.
bool BaseUserDataSynchronizer::ShouldSendData(bool anyPrimaryKeyChanged) const {
  const UserDataConfig config = Config();
  if (Core::SessionTracker::GetActiveDayCount() < config.daysBeforeInitialSync) {
    Log::Info(Tag::CLOUD,
              fmt::format("User data sync skipped, active day count is less than {}", config.daysBeforeInitialSync));
    return false;
  }
  const DateTime now = DateTime::Now();
  // Whole minutes count, so 59.9 does not reach 60. A stored date in the future, as after the
  // clock was set back, gives 0, and a missing one gives a huge value that passes the cooldown.
  const double minutes = std::max(0.0, std::trunc((now - StoredDate(LAST_DATA_CHANGE_KEY)).TotalMinutes()));
  if (minutes >= config.secondaryCooldown) return true;
  const int days = (now - StoredDate(LAST_CLOUD_DEVICE_CHANGE_KEY)).Days();
  if (days > kDaysOfRecentOtherDevice || !anyPrimaryKeyChanged || minutes < config.primaryCooldown) {
    Log::Info(Tag::CLOUD, "User data sync skipped");
    return false;
  }
  return true;
}

// Only this app's member is replaced in the document just read, so the entries of others go back
// with it. The local timestamp follows only on success: running ahead of the cloud, it would cause
// a needless fetch at the next start.
void BaseUserDataSynchronizer::UpdateCloudTimestamp(const std::string& document) {
  JsonDict timestamps = ObjectOf(document);
  const std::string now = NowTimestamp();
  timestamps[SystemInfo::BundleId()] = now;
  SetLastCloudUpdateTimestamp(
      TextOf(timestamps),
      [now] {
        Store::SetString(LAST_DATA_CHANGE_KEY, now);
        Store::Save();
      },
      nullptr);
}

void BaseUserDataSynchronizer::SendDataSuccessCallback(const DataMap& sent) {
  if (!latestServerData) latestServerData = DataMap();
  // Merged rather than replaced, because the REST route sends only the changed keys.
  for (const auto& [key, value] : sent) (*latestServerData)[key] = value;
  // What changed while the upload was on its way is still to be sent, so its record stays.
  DataMap stillDifferent;
  for (const auto& [key, config] : _trackedKeyConfigsDict) {
    if (!Store::HasKey(key)) continue;
    const JsonObject* cloud = latestServerData->Find(key);
    bool differs = true;
    try {
      differs = !cloud || typeOperators.at(config.dataType)->CheckIfDifferent(key, *cloud);
    } catch (const CloudValueError&) {
    }
    if (differs) stillDifferent[key] = cloud ? *cloud : JsonObject();
  }
  // With nothing left to send, the record goes. Otherwise the REST route stores the cloud's values
  // of the keys still open, while the other route keeps the marker that SyncCloudData wrote.
  if (stillDifferent.empty()) {
    Store::DeleteKey(LOCAL_DATA_SYNCED_VALUES_KEY);
  } else if (IsRestMode()) {
    Store::SetString(LOCAL_DATA_SYNCED_VALUES_KEY, TextOf(stillDifferent));
  }
  Store::Save();
}

// No map means that the request failed, an empty one that no local value changed, and a filled one
// holds the cloud values taken over.
void BaseUserDataSynchronizer::Report(const std::optional<DataMap>& changes, bool alsoPersistent) {
  SafeInvoke(OnUserDataSet, changes);
  if (alsoPersistent) SafeInvoke(OnUserDataSetPersistent, changes);
}

std::string BaseUserDataSynchronizer::ItemAddress() const {
  // Both parts are escaped so that a slash or similar character in them cannot alter the path.
  return fmt::format("{}/{}/items/{}", Config().apiUrl, Url::Escape(SystemInfo::BundleId()),
                     Url::Escape(UserIdentification::GetID()));
}

Routine BaseUserDataSynchronizer::FetchFromServer(std::string timestamp) {
  const Task<HttpResponse> answer = Http::Send({.url = ItemAddress(), .timeoutSeconds = kFetchTimeoutSeconds});
  co_await answer;
  const HttpResponse& response = answer.Result();
  if (response.Succeeded()) {
    OnFetched(timestamp, response.body);
  } else if (response.status == HttpStatus::kNotFound) {
    OnFetchedEmpty();
  } else {
    if (!lockUserData) Log::Warning(Tag::CLOUD, "The REST store did not answer: " + Masked(response.error));
    OnFetchFailed();
  }
}

// The map is owned by the routine because it is needed again after the wait. On failure the
// picture and the stored record stay as they were, so a later sync finds the same differences.
Routine BaseUserDataSynchronizer::SendToServer(DataMap changes) {
  const Task<HttpResponse> answer = Http::Send({.url = ItemAddress(),
                                                .method = "PUT",
                                                .headers = {{"Content-Type", "application/json"}},
                                                .body = TextOf(changes),
                                                .timeoutSeconds = 0});
  co_await answer;
  const HttpResponse& response = answer.Result();
  if (!response.Succeeded()) {
    Log::Error(Tag::CLOUD, "Failed to sync user data: " + Masked(response.error));
    co_return;
  }
  Log::Info(Tag::CLOUD, "User data synced successfully");
  SendDataSuccessCallback(changes);
  GetLastCloudUpdateTimestamp([this](const std::string& document) { UpdateCloudTimestamp(document); }, nullptr);
}

// Even an immediate refusal is answered through the dispatcher, so the callback does not run
// inside this call.
void BaseUserDataSynchronizer::FetchUserData(Listener<CloudFetchStatus> callback) {
  if (!IsActive() || isRequesting || !UserIdentification::IsVerified()) {
    MainThreadDispatcher::Enqueue([callback] { SafeInvoke(callback, CloudFetchStatus::Fail); });
    return;
  }
  isRequesting = true;
  lockUserData = false;
  // Removes itself at the first report, so one request gives one answer. Equal timestamps also
  // report an empty map and thus end as Empty.
  onFetchAnswered = ChangeListener(
      [this, callback](const std::optional<DataMap>& changes) {
        OnUserDataSet.Remove(onFetchAnswered);
        const CloudFetchStatus status = !changes           ? CloudFetchStatus::Fail
                                        : changes->empty() ? CloudFetchStatus::Empty
                                                           : CloudFetchStatus::Success;
        MainThreadDispatcher::Enqueue([callback, status] { SafeInvoke(callback, status); });
      },
      "UserDataSynchronizer.OnFetched");
  // Added before Setup, so that an answer arriving during that call is not missed.
  OnUserDataSet.Add(onFetchAnswered);
  Setup();
}

// Without an active copy there is nothing to delete, which counts as success. Otherwise an empty
// map replaces the data, and only the sync records leave the store; the player's values stay.
void BaseUserDataSynchronizer::DeleteUserData(Listener<bool> callback) {
  if (!IsActive()) return SafeInvoke(callback, true);
  // The REST store keeps its item: nothing was deleted.
  if (IsRestMode()) return SafeInvoke(callback, false);
  SetCloudData(
      DataMap(),
      [callback] {
        for (const std::string_view key :
             {LOCAL_DATA_SYNCED_VALUES_KEY, LAST_DATA_CHANGE_KEY, LAST_CLOUD_DEVICE_CHANGE_KEY}) {
          Store::DeleteKey(key);
        }
        Store::Save();
        SafeInvoke(callback, true);
      },
      [callback] { SafeInvoke(callback, false); });
}

void BaseUserDataSynchronizer::FetchSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                                                      Callback onFail) {
  GetSpecificCloudData(key, std::move(onSuccess), std::move(onEmpty), std::move(onFail));
}

// Deletes by writing an empty object under the key.
void BaseUserDataSynchronizer::DeleteSpecificCloudData(const std::string& key, Callback onSuccess, Callback onFail) {
  SetSpecificCloudData(key, DataMap(), std::move(onSuccess), std::move(onFail));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
