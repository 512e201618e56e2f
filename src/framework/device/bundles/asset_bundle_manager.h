#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/routine/routine.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Downloads bundles from a content server into the engine's versioned cache, and keeps a table of them (name to
/// `BundleData`) in the store. A game switches it on with `DeveloperData::AssetBundleManagerActive`; the server's
/// address and the refresh rules come from the remote record "OSK_asset_bundle".
///
/// The server lays a bundle out as `{server_url}/android/{folder}/{name}`, with a text `{...}.manifest` beside it
/// whose line "Hash: " before a line "  TypeTreeHash:" names the version. At start the manager compares every recently
/// used bundle with its manifest and downloads new versions; a bundle that has not been used for a long time is
/// forgotten. The table reaches the store when the application pauses. Main thread only; the loading operations need
/// `Init` to have run with the switch on.
class AssetBundleManager {
 public:
  using BundleCallback = std::function<void(const std::shared_ptr<Bundle>&)>;

  static void Init();

  static bool IsBundleDownloaded(std::string_view bundleName);
  static void SetBundlePersistent(std::string_view bundleName);
  static void SetBundleNonPersistent(std::string_view bundleName);

  /// From the bundles open in this run, the cache, or the server. A failed download is tried `retryCount` times
  /// more, after 10, 20, 30... seconds; a load that fails in the end does not call back.
  static void LoadAsync(std::string bundleName, std::string folder = {}, BundleCallback callback = {},
                        int retryCount = 0);
  /// From the bundles open in this run or the cache, at once; null when neither has it.
  static std::shared_ptr<Bundle> LoadSyncFromCache(std::string_view bundleName, std::string_view folder = {});
  /// The bytes of the asset `assetName` of the bundle, loaded from the cache. When the bundle is not there, it is
  /// downloaded for a later call unless `onlyFromCache`, and this one answers nothing.
  static std::optional<std::string> GetAsset(std::string_view assetName, std::string_view bundleName,
                                             std::string_view folder = {}, bool onlyFromCache = false,
                                             int retryCount = 0);

  static void ClearCachedBundle(std::string_view bundleName);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
