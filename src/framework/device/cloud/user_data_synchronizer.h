#pragma once

#include <string>

#include "engine/base/time/date_time.h"
#include "framework/device/cloud/base_user_data_synchronizer.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// Keeps a copy of the player's tracked data in the platform's cloud; see `BaseUserDataSynchronizer`. The loader
/// waits while `IsRequesting` holds, and calls `LockUserData` when its time is up.
class UserDataSynchronizer {
 public:
  using ChangeListener = BaseUserDataSynchronizer::ChangeListener;

  /// The platform's synchronizer, made on first use.
  static BaseUserDataSynchronizer& Instance();

  static void Init();
  static bool IsActive();
  /// True while the start-up comparison or a fetch runs.
  static bool IsRequesting();
  /// Stops waiting for the cloud, and drops the answers that arrive later.
  static void LockUserData();
  /// Fetches and merges again; the answer comes on a later frame.
  static void FetchUserData(Listener<CloudFetchStatus> callback);
  static void DeleteUserData(Listener<bool> callback);
  /// When this device last matched the cloud copy; the minimum date when it never did.
  static DateTime GetLastSaveDate();
  static void FetchSpecificCloudData(const std::string& key, BaseUserDataSynchronizer::TextCallback onSuccess,
                                     Callback onEmpty, Callback onFail);
  static void DeleteSpecificCloudData(const std::string& key, Callback onSuccess, Callback onFail);

  /// Dropped when a scene unloads.
  static void AddChangeListener(ChangeListener listener);
  static void RemoveChangeListener(const ChangeListener& listener);
  static void AddPersistentChangeListener(ChangeListener listener);
  static void RemovePersistentChangeListener(const ChangeListener& listener);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
