/*
 * Keeps asset bundles on the device: a table maps each bundle name to its folder, version hash and
 * dates, while the engine's cache holds the bundles themselves. Init reads the remote record,
 * restores the table from the store and starts RefreshHashtable, which drops stale bundles and
 * fetches newer versions. A load looks among the bundles open in this run, then in the cache under
 * the hash from the table; only the asynchronous route goes on to the server. All of it shares one
 * ManagerState, and changes to the table set hashtableChanged, so that SaveHashtable writes them
 * at the next pause.
 */
#include "framework/device/bundles/asset_bundle_manager.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/bundle_cache.h"
#include "engine/base/statics.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/settings.h"
#include "engine/base/system/system_info.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/data/remote_config/rc.h"
#include "framework/device/bundles/bundle_data.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Internal::BundleData;

constexpr std::string_view kHashtableKey = "OSK.AssetBundle.Hashtable";
constexpr std::string_view kUnclearedKey = "OSK.AssetBundle.Uncleared";
constexpr std::string_view kRefreshHashKey = "OSK.AssetBundle.RefreshHash";
constexpr std::string_view kInvalidateHashKey = "OSK.AssetBundle.InvalidateHash";
constexpr std::string_view kManifestExtension = ".manifest";
constexpr std::string_view kHashLine = "Hash: ";
constexpr std::string_view kTypeTreeLine = "\n  TypeTreeHash:";
constexpr float kRetrySecondsPerStep = 10;

struct AssetBundleConfig {
  /// The build's content server unless the record names another.
  std::string server_url = Settings::Text("bundles.url");
  int refresh_interval = 7;
  // Beyond this many days without use, only a forced pass still looks for a newer version.
  int refresh_limit = 14;
  // Beyond this many days without use, the refresh pass drops a non-persistent bundle. It is
  // tested only once refresh_limit is exceeded, so a smaller value here does not drop bundles any
  // earlier than that limit.
  int expiration_time = 30;
  // Compared only for equality with the number stored at an earlier start, so a change in either
  // direction forces one pass.
  int force_refresh_hash = 0;

  GLIMMET_FIELDS(AssetBundleConfig, GLIMMET_FIELD(server_url), GLIMMET_FIELD(refresh_interval),
                 GLIMMET_FIELD(refresh_limit), GLIMMET_FIELD(expiration_time), GLIMMET_FIELD(force_refresh_hash));
};

struct ManagerState {
  AssetBundleConfig config;
  // Repeated loads share the bundle held here. Entries are not removed during the run, so
  // LoadAsync goes on serving an open bundle even after its table entry is gone.
  std::map<std::string, std::shared_ptr<Bundle>, std::less<>> loadedBundles;
  std::map<std::string, BundleData, std::less<>> bundleHashtable;
  /// The callbacks of each download in flight; an entry may hold none.
  std::map<std::string, std::vector<AssetBundleManager::BundleCallback>, std::less<>> activeDownloads;
  bool hashtableChanged = false;
};

ManagerState& State() {
  return Static<ManagerState>();
}

// The pointer leads into the map: it survives insertions of other names but not the removal of
// this one, so a routine has to look it up again after each wait.
BundleData* Entry(std::string_view name) {
  const auto found = State().bundleHashtable.find(name);
  return found == State().bundleHashtable.end() ? nullptr : &found->second;
}

// Pointers and references to this entry are dead afterwards, so callers copy the hash or folder
// they still need. The flag is set even when the name was absent, which costs at most one extra
// save.
void RemoveEntry(std::string_view name) {
  if (const auto found = State().bundleHashtable.find(name); found != State().bundleHashtable.end()) {
    State().bundleHashtable.erase(found);
  }
  State().hashtableChanged = true;
}

std::string Today() {
  return DateTime::Now().ToString(BundleData::kDateFormat);
}

// Counts fractional days from the start of the stored day, as the text has no time: at noon, a
// bundle used yesterday gives 1.5. A missing date counts as 0, that is, as fresh.
double DaysSince(const std::optional<DateTime>& date) {
  return date ? (DateTime::Now() - *date).TotalHours() / 24 : 0;
}

// The result is both the server path and the name in the cache, so loading, refreshing and
// clearing must all build it here.
std::string GetPath(std::string_view name, std::string_view folder) {
  return folder.empty() ? std::string(name) : fmt::format("{}/{}", folder, name);
}

std::string Address(std::string_view path) {
  return fmt::format("{}/{}", State().config.server_url, path);
}

/// The rest of the line after "Hash: " on the line right before "  TypeTreeHash:"; empty when there is none.
std::string PublishedHash(std::string_view manifest) {
  // For "    Hash: 1a2b\n  TypeTreeHash:\n    Hash: 3c4d\n" the first match ends right before the
  // TypeTreeHash line, so "1a2b" is returned. A match followed by another line is passed over, and
  // one without a line end stops the search, since nothing can follow it.
  for (size_t at = manifest.find(kHashLine); at != std::string_view::npos; at = manifest.find(kHashLine, at + 1)) {
    const size_t start = at + kHashLine.size();
    const size_t lineEnd = manifest.find('\n', start);
    if (lineEnd == std::string_view::npos) break;
    if (manifest.substr(lineEnd).starts_with(kTypeTreeLine))
      return std::string(manifest.substr(start, lineEnd - start));
  }
  return {};
}

std::optional<BundleHash> ValidHash(std::string_view text) {
  const std::optional<BundleHash> hash = BundleHash::Parse(text);
  return hash && hash->IsValid() ? hash : std::nullopt;
}

std::string GetUnclearedAssetBundleCache() {
  return Store::GetString(kUnclearedKey);
}

void SetUnclearedAssetBundleCache(std::string_view lines) {
  Store::SetString(kUnclearedKey, lines);
}

void AddUnclearedAssetBundleCache(std::string_view path, const BundleHash& hash) {
  const std::string kept = GetUnclearedAssetBundleCache();
  const std::string line = fmt::format("{}|{}", path, hash.ToString());
  SetUnclearedAssetBundleCache(kept.empty() ? line : kept + "\n" + line);
}

/// Versions are cleared under the path that they were cached under, so that one in a folder is found.
void ClearCachedVersion(std::string_view path, const BundleHash& hash) {
  // A version that the cache does not release now is noted in the store, and
  // ClearUnclearedAssetBundleCache tries it again at the next start.
  if (!BundleCache::ClearCachedVersion(path, hash)) AddUnclearedAssetBundleCache(path, hash);
}

void ClearCachedVersion(std::string_view path, std::string_view hashText) {
  if (const std::optional<BundleHash> hash = ValidHash(hashText)) ClearCachedVersion(path, *hash);
}

void CallBack(const std::vector<AssetBundleManager::BundleCallback>& callbacks, const std::shared_ptr<Bundle>& bundle) {
  for (const auto& callback : callbacks) {
    if (callback) Internal::ListenerControlExtensions::SafeInvoke(callback, bundle);
  }
}

/// True when the developer's hash differs from the one seen last, which it then becomes.
bool CheckForceInvalidateHash(const std::string& developerHash) {
  if (developerHash == Store::GetString(kInvalidateHashKey)) return false;
  Store::SetString(kInvalidateHashKey, developerHash);
  return true;
}

// Has to run before LoadHashtable: cache and table go together, so no entry is read back for a
// version that was just cleared. The list of uncleared versions has no purpose either once the
// whole cache is emptied.
void CheckCacheInvalidate() {
  if (!CheckForceInvalidateHash(Core::DeveloperData::Instance().AssetBundleHash)) return;
  BundleCache::ClearCache();
  Store::DeleteKey(kHashtableKey);
  Store::DeleteKey(kUnclearedKey);
}

void LoadHashtable() {
  const std::string stored = Store::GetString(kHashtableKey);
  if (stored.empty()) return;
  const JsonObject table = OstrelJson::Deserialize(stored);
  if (table.Kind() != JsonKind::Object) return Core::Log::Warning(Tag::ASSET, "The stored bundle table is unreadable");
  for (const auto& [name, text] : table.DictValue()) {
    // An entry that cannot be read would fail the refresh pass at every start.
    if (const std::optional<BundleData> entry = BundleData::FromText(text.ToString())) {
      State().bundleHashtable.insert_or_assign(name, *entry);
    } else {
      Core::Log::Warning(Tag::ASSET, "Dropped an unreadable bundle entry: " + name);
      State().hashtableChanged = true;
    }
  }
}

void SaveHashtable(bool pauseStatus) {
  if (!pauseStatus || !State().hashtableChanged) return;
  State().hashtableChanged = false;
  JsonDict table;
  for (const auto& [name, entry] : State().bundleHashtable) table[name] = JsonObject(entry.ToString());
  Store::SetString(kHashtableKey, OstrelJson::Serialize(JsonObject(std::move(table))));
}

// Gives each noted version one more attempt and then empties the list whatever the outcome. Lines
// with fewer than two pieces or without a valid hash are skipped.
void ClearUnclearedAssetBundleCache() {
  const std::string uncleared = GetUnclearedAssetBundleCache();
  if (uncleared.empty()) return;
  for (const std::string& line : Split(uncleared, '\n')) {
    const std::vector<std::string> pieces = Split(line, '|');
    if (pieces.size() < 2) continue;
    if (const std::optional<BundleHash> hash = ValidHash(pieces[1])) BundleCache::ClearCachedVersion(pieces[0], *hash);
  }
  SetUnclearedAssetBundleCache("");
}

// If the stored number is 1 and the record now says 2, this start stores 2 and forces the pass;
// the next start finds 2 on both sides and does not.
bool CheckForceRefreshHash(int forceRefreshHash) {
  if (Store::GetInt(kRefreshHashKey) == forceRefreshHash) return false;
  Store::SetInt(kRefreshHashKey, forceRefreshHash);
  return true;
}

// Goes through the bundles one at a time. With the defaults 7, 14 and 30, a bundle used 3 days ago
// is skipped if it was compared 5 days ago and checked if that was 8 days ago. Unused for 20 days,
// it is checked only when forced. Unused for 31 days, it is dropped unless persistent, and forcing
// does not spare it.
Routine RefreshHashtable(bool forced) {
  const AssetBundleConfig& config = State().config;
  std::vector<std::string> deletions;
  // Loads may add or remove entries while the pass waits for the server.
  std::vector<std::string> names;
  for (const auto& [name, entry] : State().bundleHashtable) names.push_back(name);
  for (const std::string& name : names) {
    const BundleData* entry = Entry(name);
    if (!entry) continue;
    const double usage = DaysSince(entry->GetLastUsage());
    if (usage > config.refresh_limit) {
      if (usage > config.expiration_time && !entry->isPersistent) {
        ClearCachedVersion(GetPath(name, entry->Folder), entry->Hash);
        deletions.push_back(name);
        continue;
      }
      if (!forced) continue;
    } else if (!forced && DaysSince(entry->GetLastRefresh()) < config.refresh_interval) {
      continue;
    }
    const std::string path = GetPath(name, entry->Folder);
    const Task<HttpResponse> manifest = Http::Get(Address(path) + std::string(kManifestExtension));
    co_await manifest;
    const HttpResponse& answer = manifest.Result();
    if (answer.result != HttpResult::Success) {
      Core::Log::Warning(Tag::ASSET, "Couldn't download hash: " + answer.error);
      continue;
    }
    const std::string hashText = PublishedHash(answer.body);
    BundleData* current = Entry(name);
    if (!current) continue;
    // The version is unchanged, so only the comparison date moves. LastUsage stays as it is: a
    // refresh must not keep an unused bundle from expiring.
    if (hashText == current->Hash) {
      current->LastRefresh = Today();
      State().hashtableChanged = true;
      continue;
    }
    const std::optional<BundleHash> hash = ValidHash(hashText);
    if (!hash) {
      Core::Log::Error(Tag::ASSET, "Couldn't parse hash: " + hashText);
      continue;
    }
    // The old version is cleared only after the new one has arrived, so a failed download leaves
    // the entry pointing at the version it had. The result does not go into loadedBundles: a
    // bundle that is already open stays at its version for this run.
    const Task<std::shared_ptr<Bundle>> download = BundleCache::Request(Address(path), path, *hash);
    co_await download;
    current = Entry(name);
    if (!download.Succeeded()) {
      Core::Log::Warning(Tag::ASSET, "Couldn't download: " + download.Error());
      continue;
    }
    if (!current) continue;
    ClearCachedVersion(path, current->Hash);
    current->LastRefresh = Today();
    current->Hash = hashText;
    State().hashtableChanged = true;
  }
  for (const std::string& name : deletions) State().bundleHashtable.erase(name);
  if (!deletions.empty()) State().hashtableChanged = true;
}

// Makes one attempt at a load: from the cache if the table names a cached version, else by joining
// a running download, else from the server. The parameters are taken by value because the routine
// goes on after its caller has returned. A failed cached request, an invalid published hash or
// used-up retries end it without calling back.
Routine FetchAssetBundleAsync(std::string name, std::string folder, int retryCount, int retryStep,
                              std::vector<AssetBundleManager::BundleCallback> callbacks) {
  Core::Log::Info(Tag::ASSET, "Asset bundle started downloading: " + name);
  const double started = Time::RealSinceStartup();
  const std::string path = GetPath(name, folder);
  const std::string address = Address(path);

  if (BundleData* entry = Entry(name)) {
    const std::optional<BundleHash> hash = ValidHash(entry->Hash);
    if (hash && BundleCache::IsVersionCached(path, *hash)) {
      Core::Log::Info(Tag::ASSET, fmt::format("Retrieved from cache: {} hash: {}", name, entry->Hash));
      entry->LastUsage = Today();
      State().hashtableChanged = true;
      const Task<std::shared_ptr<Bundle>> cached = BundleCache::Request(address, path, *hash);
      co_await cached;
      if (!cached.Succeeded()) {
        RemoveEntry(name);
        ClearCachedVersion(path, *hash);
        co_return;
      }
      // Another load may have opened the same bundle during the wait. try_emplace keeps that first
      // one, and these callbacks receive it too.
      const auto [stored, added] = State().loadedBundles.try_emplace(name, cached.Result());
      CallBack(callbacks, stored->second);
      co_return;
    }
    const std::string hashText = entry->Hash;
    RemoveEntry(name);
    ClearCachedVersion(path, hashText);
  }

  // There is no wait between this test and the insertion below, so two loads of one name cannot
  // both start a download.
  if (const auto running = State().activeDownloads.find(name); running != State().activeDownloads.end()) {
    for (auto& callback : callbacks) {
      if (callback) running->second.push_back(std::move(callback));
    }
    Core::Log::Warning(Tag::ASSET, "Already downloading: " + name);
    co_return;
  }

  State().activeDownloads[name] = std::move(callbacks);
  // Takes the callbacks and ends the in-flight mark in one step. Every way out after the insertion
  // needs it; otherwise later loads of the name would join a download that no longer runs.
  const auto takeCallbacks = [&name] {
    std::vector<AssetBundleManager::BundleCallback> joined;
    if (const auto running = State().activeDownloads.find(name); running != State().activeDownloads.end()) {
      joined = std::move(running->second);
      State().activeDownloads.erase(running);
    }
    return joined;
  };

  bool retry = false;
  const Task<HttpResponse> manifest = Http::Get(address + std::string(kManifestExtension));
  co_await manifest;
  if (manifest.Result().result != HttpResult::Success) {
    Core::Log::Warning(Tag::ASSET, "Couldn't download hash: " + manifest.Result().error);
    retry = true;
  } else {
    const std::string hashText = PublishedHash(manifest.Result().body);
    const std::optional<BundleHash> hash = ValidHash(hashText);
    if (!hash) {
      // Only the removal of the mark matters here. A manifest that arrived without a valid hash is
      // not retried, and its callbacks are dropped.
      takeCallbacks();
      Core::Log::Error(Tag::ASSET, "Couldn't parse hash: " + hashText);
      co_return;
    }
    const Task<std::shared_ptr<Bundle>> download = BundleCache::Request(address, path, *hash);
    co_await download;
    if (!download.Succeeded()) {
      Core::Log::Warning(Tag::ASSET, "Couldn't download: " + download.Error());
      retry = true;
    } else {
      Core::Log::Info(Tag::ASSET,
                      fmt::format("Asset bundle downloaded in {}s", NumberText(Time::RealSinceStartup() - started)));
      // The mark goes and the bundle is stored before anyone is called, so a callback that loads
      // the same bundle again finds it in loadedBundles.
      const std::vector<AssetBundleManager::BundleCallback> waiting = takeCallbacks();
      State().bundleHashtable.insert_or_assign(name, BundleData(folder, hashText, Today(), Today()));
      State().hashtableChanged = true;
      State().loadedBundles.insert_or_assign(name, download.Result());
      CallBack(waiting, download.Result());
      co_return;
    }
  }

  if (!retry) co_return;
  // Whoever joined this download waits for the retry too.
  std::vector<AssetBundleManager::BundleCallback> joined = takeCallbacks();
  if (retryStep >= retryCount) co_return;
  // With retryCount 2, the first failure waits 10 seconds and the second 20; the third finds
  // retryStep 2 and gives up. That makes three attempts in all.
  ++retryStep;
  Core::Log::Warning(Tag::ASSET, fmt::format("Retry download in 10 * {} seconds", retryStep));
  co_await WaitRealSeconds(kRetrySecondsPerStep * static_cast<float>(retryStep));
  // The name was not marked as in flight during the pause, so another load may have begun or
  // finished meanwhile. The new attempt starts from the top and can therefore find the version
  // cached or join that download.
  Core::Internal::CoroutineManager::Invoke(
      FetchAssetBundleAsync(name, folder, retryCount, retryStep, std::move(joined)));
}

void StartDownload(std::string name, std::string folder, int retryCount,
                   std::vector<AssetBundleManager::BundleCallback> callbacks) {
  Core::Internal::CoroutineManager::Invoke(
      FetchAssetBundleAsync(std::move(name), std::move(folder), retryCount, 0, std::move(callbacks)));
}

// The path is built from the caller's folder, not from entry.Folder, so the caller must pass the
// folder used for the download; another one looks like a missing version and removes the entry.
// After RemoveEntry the entry reference is dead, which is why those branches return without
// touching it again.
std::shared_ptr<Bundle> FetchAssetBundleSyncFromCache(std::string_view bundleName, std::string_view folder,
                                                      BundleData& entry) {
  Core::Log::Info(Tag::ASSET, fmt::format("Started fetching bundle from cache: {}", bundleName));
  const std::string path = GetPath(bundleName, folder);
  const std::optional<BundleHash> hash = ValidHash(entry.Hash);
  if (!hash || !BundleCache::IsVersionCached(path, *hash)) {
    RemoveEntry(bundleName);
    return nullptr;
  }
  const std::shared_ptr<Bundle> bundle = BundleCache::OpenCached(path, *hash);
  if (!bundle) {
    RemoveEntry(bundleName);
    ClearCachedVersion(path, *hash);
    return nullptr;
  }
  entry.LastUsage = Today();
  State().hashtableChanged = true;
  Core::Log::Info(Tag::ASSET, fmt::format("Retrieved from cache :{} hash: {}", bundleName, entry.Hash));
  return State().loadedBundles.try_emplace(std::string(bundleName), bundle).first->second;
}

}  // namespace

// The order matters: the record supplies the rules for the pass, a forced invalidation precedes
// reading the table, and the table must be loaded before RefreshHashtable collects its names. With
// the switch off, nothing is read and no pass runs.
void AssetBundleManager::Init() {
  if (!Core::DeveloperData::Instance().AssetBundleManagerActive) return;
  AssetBundleConfig& config = State().config;
  config = GameData::RemoteConfigManager::GetJsonClass(GameData::RC::OSK_asset_bundle, AssetBundleConfig());
  const bool onIPhone = SystemInfo::CurrentPlatform() == RuntimePlatform::IOS;
  // The record was assigned afresh just above, so the platform folder is appended once even if
  // Init runs again.
  config.server_url = fmt::format("{}/{}", config.server_url, onIPhone ? "ios" : "android");
  CheckCacheInvalidate();
  LoadHashtable();
  Core::BaseMonoManager::AddPauseListener(Bind<&SaveHashtable>());
  ClearUnclearedAssetBundleCache();
  const bool forced = CheckForceRefreshHash(config.force_refresh_hash);
  Core::Internal::CoroutineManager::Invoke(RefreshHashtable(forced));
}

// The table entry is the only evidence; the cache is not asked. A load may still find the version
// gone and remove the entry.
bool AssetBundleManager::IsBundleDownloaded(std::string_view bundleName) {
  return Entry(bundleName) != nullptr;
}

// Persistence only exempts the bundle from expiry in RefreshHashtable. ClearCachedBundle and a
// failed load from the cache still remove it.
void AssetBundleManager::SetBundlePersistent(std::string_view bundleName) {
  BundleData* entry = Entry(bundleName);
  if (!entry) return Core::Log::Warning(Tag::ASSET, fmt::format("Bundle not found: {}", bundleName));
  if (entry->isPersistent) return Core::Log::Info(Tag::ASSET, fmt::format("Bundle already persistent: {}", bundleName));
  entry->isPersistent = true;
  State().hashtableChanged = true;
}

void AssetBundleManager::SetBundleNonPersistent(std::string_view bundleName) {
  BundleData* entry = Entry(bundleName);
  if (!entry) return Core::Log::Warning(Tag::ASSET, fmt::format("Bundle not found: {}", bundleName));
  if (!entry->isPersistent) {
    return Core::Log::Info(Tag::ASSET, fmt::format("Bundle already non-persistent: {}", bundleName));
  }
  entry->isPersistent = false;
  State().hashtableChanged = true;
}

// For an open bundle the callback runs before this returns, otherwise possibly much later or not
// at all, so callers must cope with each case.
void AssetBundleManager::LoadAsync(std::string bundleName, std::string folder, BundleCallback callback,
                                   int retryCount) {
  if (const auto loaded = State().loadedBundles.find(bundleName); loaded != State().loadedBundles.end()) {
    if (BundleData* entry = Entry(bundleName)) {
      entry->LastUsage = Today();
      State().hashtableChanged = true;
    }
    CallBack({callback}, loaded->second);
    Core::Log::Info(Tag::ASSET, "Retrieved from cache: " + bundleName);
    return;
  }
  StartDownload(std::move(bundleName), std::move(folder), retryCount, {std::move(callback)});
}

// An entry in the table is required even for an open bundle. After ClearCachedBundle this
// therefore answers null, while LoadAsync still hands out the open one.
std::shared_ptr<Bundle> AssetBundleManager::LoadSyncFromCache(std::string_view bundleName, std::string_view folder) {
  BundleData* entry = Entry(bundleName);
  if (!entry) return nullptr;
  if (const auto loaded = State().loadedBundles.find(bundleName); loaded != State().loadedBundles.end()) {
    entry->LastUsage = Today();
    State().hashtableChanged = true;
    Core::Log::Info(Tag::ASSET, fmt::format("Retrieved previously loaded bundle:{}", bundleName));
    return loaded->second;
  }
  return FetchAssetBundleSyncFromCache(bundleName, folder, *entry);
}

// An empty answer has two causes: the bundle is not on the device, which may start a download, or
// it holds no such asset, which is logged and starts nothing.
std::optional<std::string> AssetBundleManager::GetAsset(std::string_view assetName, std::string_view bundleName,
                                                        std::string_view folder, bool onlyFromCache, int retryCount) {
  const std::shared_ptr<Bundle> bundle = LoadSyncFromCache(bundleName, folder);
  if (!bundle) {
    if (!onlyFromCache) StartDownload(std::string(bundleName), std::string(folder), retryCount, {});
    return std::nullopt;
  }
  std::optional<std::string> asset = bundle->Read(assetName);
  if (!asset) Core::Log::Warning(Tag::ASSET, fmt::format("Couldn't find {} in {}", assetName, bundleName));
  return asset;
}

// Folder and hash are read before RemoveEntry, which ends the life of the entry.
void AssetBundleManager::ClearCachedBundle(std::string_view bundleName) {
  const BundleData* entry = Entry(bundleName);
  if (!entry) return;
  ClearCachedVersion(GetPath(bundleName, entry->Folder), entry->Hash);
  RemoveEntry(bundleName);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
