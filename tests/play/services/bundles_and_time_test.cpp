// The framework's asset bundles and its internet clock in the running game, against the local backend.

#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/strings/digest.h"
#include "engine/base/system/files.h"
#include "framework/device/bundles/asset_bundle_manager.h"
#include "framework/device/location/date_time_api.h"
#include "play/player.h"
#include "support/temp_folder.h"
#include "support/zip_file.h"

namespace Glimmet {
namespace {

using Vorn::Ostrel::Tools::AssetBundleManager;
using Vorn::Ostrel::Tools::DateTimeAPI;

constexpr double kDay = 24 * 60 * 60;

/// A device whose bucket is the one that the tests publish in.
class Device {
 public:
  Device() : player({"sdk.mediation.fail=load"}, {.launch = {.dataFolder = phone}}) {
    player.Do("until status Gameplay 60");
  }

  /// Puts a version of the bundle in the bucket, with the manifest that names it, and answers its hash.
  std::string Publish(const std::string& path, const std::string& greeting) {
    const std::string bundle = Zip({{"greeting", greeting}});
    const std::string hash = Md5Hex(bundle);
    const Files::Path folder = phone / "uploads" / "bundles" / "android";
    EXPECT_TRUE(Files::CreateFolder((folder / path).parent_path()));
    EXPECT_TRUE(Files::Write(folder / path, bundle));
    EXPECT_TRUE(Files::Write(folder / (path + ".manifest"),
                             fmt::format("ManifestFileVersion: 0\nCRC: 0\nAssets:\n- greeting\nAssetFileHash:\n"
                                         "  serializedVersion: 2\n  Hash: {}\n  TypeTreeHash:\n    Hash: 0\n",
                                         hash)));
    return hash;
  }

  /// Loads "decks/cards" as a game would, and answers its greeting.
  std::string Greeting() {
    std::optional<std::string> greeting;
    AssetBundleManager::LoadAsync("cards", "decks", [&](const std::shared_ptr<Bundle>& bundle) {
      greeting = bundle->Read("greeting").value_or("unreadable");
    });
    EXPECT_TRUE(player.Host().StepUntil([&] { return greeting.has_value(); }, 10));
    return greeting.value_or("none");
  }

  /// Takes the bundle off the server, so that only the cache still has it.
  void Unpublish(const std::string& path) {
    const Files::Path folder = phone / "uploads" / "bundles" / "android";
    EXPECT_TRUE(Files::Delete(folder / path));
    EXPECT_TRUE(Files::Delete(folder / (path + ".manifest")));
  }

  TempFolder data;
  /// Inside the test's folder, with what the game keeps beside it.
  const Files::Path phone = data / "phone";
  Player player;
};

TEST(AssetBundles, AreDownloadedCachedByVersionReplacedByANewOneAndCleared) {
  Device device;
  const std::string first = device.Publish("decks/cards", "hello");
  EXPECT_EQ(device.Greeting(), "hello");
  EXPECT_TRUE(BundleCache::IsVersionCached("decks/cards", *BundleHash::Parse(first)));

  // A day later the bundle opens from the cache, also when the server no longer has it.
  device.Unpublish("decks/cards");
  device.player.Restart(kDay).Do("until status Gameplay 60");
  EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("cards"));
  // A screen that cannot wait reads it at once from the cache.
  EXPECT_EQ(AssetBundleManager::GetAsset("greeting", "cards", "decks", /*onlyFromCache=*/true), "hello");
  EXPECT_EQ(AssetBundleManager::GetAsset("farewell", "cards", "decks", /*onlyFromCache=*/true), std::nullopt);
  EXPECT_EQ(device.Greeting(), "hello");

  // A week on, the start compares it with the server's manifest, and the new version replaces the old.
  const std::string second = device.Publish("decks/cards", "goodbye");
  device.player.Restart(7 * kDay).Do("until status Gameplay 60").Wait(2);
  EXPECT_TRUE(BundleCache::IsVersionCached("decks/cards", *BundleHash::Parse(second)));
  EXPECT_FALSE(BundleCache::IsVersionCached("decks/cards", *BundleHash::Parse(first)));
  device.Unpublish("decks/cards");
  EXPECT_EQ(device.Greeting(), "goodbye");

  AssetBundleManager::ClearCachedBundle("cards");
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("cards"));
  EXPECT_FALSE(BundleCache::IsVersionCached("decks/cards", *BundleHash::Parse(second)));
  device.player.Restart(60).Do("until status Gameplay 60");
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("cards")) << "the cleared table was kept";
}

TEST(InternetTime, IsTheServersWhileItAnswersAndTheDevicesWhenItIsDown) {
  Device device;
  const auto lookUps = [&] {
    return device.player.Host().GetBackend().Server().RequestCount(Backend::LocalBackend::kGeolocationRoute);
  };
  const int before = lookUps();
  DateTimeAPI::Init();
  device.player.Wait(1);
  EXPECT_FALSE(DateTimeAPI::IsRequesting());
  EXPECT_EQ(lookUps(), before + 1);
  DateTimeAPI::DateTimeData now = DateTimeAPI::Now();
  EXPECT_TRUE(now.IsServerBased);
  EXPECT_NEAR((now.CurrentTime - DateTime::Now()).TotalSeconds(), 0, 1);
  EXPECT_EQ(now.Offset, DateTime::Now() - DateTime::UtcNow());

  device.player.Host().GetBackend().Server().SetFault(Backend::LocalBackend::kGeolocationRoute,
                                                      Backend::Fault::Status(503).Times(10));
  DateTimeAPI::Init();
  device.player.Wait(60);
  now = DateTimeAPI::Now();
  EXPECT_FALSE(now.IsServerBased);
  EXPECT_NEAR((now.CurrentTime - DateTime::Now()).TotalSeconds(), 0, 1);
}

}  // namespace
}  // namespace Glimmet
