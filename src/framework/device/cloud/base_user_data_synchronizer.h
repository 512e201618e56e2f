#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/listener.h"
#include "engine/routine/routine.h"
#include "engine/scene/scenes.h"
#include "framework/core/json/json_object.h"
#include "framework/core/user/user_identification.h"
#include "framework/device/cloud/cloud_prefs_config.h"
#include "framework/device/cloud/type_operator.h"
#include "framework/device/cloud/user_data_config.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// Keeps the tracked entries of the key-value store in the player's cloud, so that a reinstall or a second device
/// gets them back. At start it compares the cloud's timestamp of this application with the one that this device
/// holds: when another device has written since, it fetches the data and merges it under the rules of
/// `CloudPrefsConfig`; otherwise it rebuilds its picture of the cloud from local data. Afterwards it uploads what
/// differs from the picture when the game pauses or its progress changes, as the throttle allows.
///
/// A platform stores the two documents (the device timestamps and the data) through the six storage operations.
/// Each answers at most once, on the main thread; an empty callback is not called. With `serverSave` the data goes
/// to the REST store in place of the platform's slot; the timestamps always stay on the platform.
class BaseUserDataSynchronizer {
 public:
  using DataMap = JsonDict;
  /// None when the request failed, empty when nothing changed, else the entries that the merge wrote.
  using ChangeListener = Listener<const std::optional<DataMap>&>;
  using TextCallback = std::function<void(const std::string&)>;

  static constexpr std::string_view DEVICE_TIMESTAMPS_KEY = "OSK.LastDeviceTimestamps";
  static constexpr std::string_view LAST_DATA_CHANGE_KEY = "OSK.LastDataChange";
  static constexpr std::string_view LAST_CLOUD_DEVICE_CHANGE_KEY = "OSK.LastDeviceChange";
  /// Holds the values not yet sent: each changed key with the value that the cloud had for it.
  static constexpr std::string_view LOCAL_DATA_SYNCED_VALUES_KEY = "OSK.ChangedUserData";
  /// Not a key: a marker stored under `LOCAL_DATA_SYNCED_VALUES_KEY` while a change waits, so the next start sends all.
  static constexpr std::string_view INITIALIZE_EMPTY_KEY = "OSK.InitializeEmpty";
  /// The REST store is given this long to answer a fetch.
  static constexpr double kFetchTimeoutSeconds = 5;

  BaseUserDataSynchronizer();
  virtual ~BaseUserDataSynchronizer();

  virtual void GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) = 0;
  virtual void SetLastCloudUpdateTimestamp(const std::string& timestamp, Callback onSuccess, Callback onFail) = 0;
  virtual void GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) = 0;
  virtual void SetCloudData(const DataMap& data, Callback onSuccess, Callback onFail) = 0;
  virtual void GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                                    Callback onFail) = 0;
  virtual void SetSpecificCloudData(const std::string& key, const DataMap& data, Callback onSuccess,
                                    Callback onFail) = 0;

  void Init();
  bool IsActive() const;
  bool IsRequesting() const { return isRequesting; }
  void LockUserData();
  void FetchUserData(Listener<CloudFetchStatus> callback);
  void DeleteUserData(Listener<bool> callback);
  void FetchSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty, Callback onFail);
  void DeleteSpecificCloudData(const std::string& key, Callback onSuccess, Callback onFail);

  /// The plain listeners are dropped whenever a scene unloads; the persistent ones stay for the run.
  Event<const std::optional<DataMap>&> OnUserDataSet;
  Event<const std::optional<DataMap>&> OnUserDataSetPersistent;

  /// The upload decision: what differs from the picture goes up when `force` is set or the throttle allows.
  void SyncUserData(bool force);
  /// Whether an unforced upload may go now.
  bool ShouldSendData(bool anyPrimaryKeyChanged) const;

  const std::optional<DataMap>& LatestServerData() const { return latestServerData; }

 protected:
  void SetIsRequesting(bool value) { isRequesting = value; }

  /// The name of the data slot: the application identifier followed by ".cloudData".
  const std::string CLOUD_DATA_KEY;

 private:
  UserDataConfig Config() const;
  bool IsRestMode() const;
  const TypeOperator& OperatorOf(std::string_view key) const;

  void PrepareDataEntryRules();
  void Setup();
  void OnTimestampFailed();
  void CompareCloudAndLocalTimestamp(const std::string& document);
  void SetLocalDataAsLatestServerData();
  void Fetch(const std::string& timestamp);
  void OnFetched(const std::string& timestamp, const std::string& document);
  void OnFetchedEmpty();
  void OnFetchFailed();
  /// The entries that the merge wrote.
  DataMap SetUserPrefs(const std::string& document);
  void SyncCloudData(bool force);
  void SyncServerData(bool force);
  void UpdateCloudTimestamp(const std::string& document);
  void SendDataSuccessCallback(const DataMap& sent);
  /// Raises both events, or only the plain one.
  void Report(const std::optional<DataMap>& changes, bool alsoPersistent);
  Routine FetchFromServer(std::string timestamp);
  Routine SendToServer(DataMap changes);
  std::string ItemAddress() const;

  SerializableDictionary<KeyConfig> _trackedKeyConfigsDict;
  SerializableDictionary<ComparisonType> _combinationDict;
  SerializableDictionary<ComparisonType> _selectionDict;
  std::optional<DataMap> latestServerData;
  bool isRequesting = false;
  bool lockUserData = false;
  bool hasSetUp = false;
  /// A progress change has asked for an upload decision that has not run yet.
  bool isProgressSyncQueued = false;
  std::map<DataType, std::unique_ptr<TypeOperator>> typeOperators;
  /// The start's wait for the player's id, and a manual fetch's wait for its answer: each takes itself off at its
  /// first call.
  UserIdentification::IdListener onUserIdSet;
  ChangeListener onFetchAnswered;
  /// Taken off again when the synchronizer ends.
  Listener<const SceneInfo&> onSceneUnloaded;
  Listener<bool> onPauseStateChanged;
  Listener<int> onProgressChanged;
  /// A progress change is sent once its frame has ended, with all else that the frame recorded.
  RoutineHandle progressSync;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
