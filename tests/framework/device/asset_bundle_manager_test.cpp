/*
 * Runs the asset bundle manager against a local content server and checks downloads, refreshes,
 * retries and the stored table. BundleServer holds both the served files and the app; a test
 * publishes bundles, loads them, then restarts the app, at times with the clock moved on, to see
 * what the manager does at start. Two things outlive a restart, the table in the store and the
 * bundle cache, so the tests look there for the result. Request counts show when the manager asked
 * the server and when it did not.
 */
#include "framework/device/bundles/asset_bundle_manager.h"

#include <map>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/assets/bundle_cache.h"
#include "engine/base/strings/digest.h"
#include "engine/store/store.h"
#include "framework/core/config/developer_data.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/data/data_app.h"
#include "framework/device/bundles/bundle_data.h"
#include "support/zip_file.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Internal::BundleData;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kDay = 24 * 60 * 60;

/// A content server in the bundles' layout, and the framework with the manager switched on and pointed at it.
class BundleServer {
 public:
  BundleServer() {
    app.beforeLaunch = [] { Core::DeveloperData::Instance().AssetBundleManagerActive = true; };
    app.Server().Serve("/bundles", [this](const Backend::Request& request) {
      // The handler and Publish share the file map, so both hold the mutex while they touch it.
      const std::scoped_lock lock(mutex);
      const auto found = files.find(request.path);
      return found == files.end() ? Backend::Response{.status = 404} : Backend::Response{.body = found->second};
    });
    // The doubled braces are fmt escapes; the served record is a plain object with the single
    // member server_url.
    app.Serve("OSK_asset_bundle", fmt::format(R"({{"server_url":"{}"}})", app.Server().Url("/bundles")));
    // The first run fetches the record; from the second on the manager reads it at start.
    app.Start().Start();
  }

  /// Puts a version of the bundle on the server, and answers its hash.
  std::string Publish(const std::string& path, const std::string& level) {
    const std::string bundle = Zip({{"level", level}});
    // The hash is taken over the zipped bytes, so publishing another level text under the same
    // path makes a new version.
    const std::string hash = Md5Hex(bundle);
    const std::scoped_lock lock(mutex);
    files["/bundles/android/" + path] = bundle;
    // The two hashes differ so that a mix-up shows: the file hash is 32 ones, and only the type
    // tree hash is the one returned and later expected in the table.
    files["/bundles/android/" + path + ".manifest"] = fmt::format(
        "ManifestFileVersion: 0\nAssetFileHash:\n  serializedVersion: 2\n  Hash: {}\nTypeTreeHash:\n"
        "  serializedVersion: 2\n  Hash: {}\n  TypeTreeHash:\n    Hash: 0\n",
        std::string(32, '1'), hash);
    return hash;
  }

  int Requests() { return app.Server().RequestCount("/bundles"); }

  /// Loads and waits for the answer.
  std::shared_ptr<Bundle> Load(const std::string& name, const std::string& folder = {}) {
    // A null answer looks the same as no answer: both run into the five second limit, fail the
    // expectation and return null.
    std::shared_ptr<Bundle> loaded;
    AssetBundleManager::LoadAsync(name, folder, [&](const std::shared_ptr<Bundle>& bundle) { loaded = bundle; });
    EXPECT_TRUE(app->StepUntil([&] { return loaded != nullptr; }, 5)) << name;
    return loaded;
  }

  std::map<std::string, std::string> StoredTable() {
    // Leaves the app first, so that the table is read from the store and not from the manager's
    // memory. Text that is no object gives an empty table.
    app.Leave(1);
    std::map<std::string, std::string> table;
    const JsonObject stored = OstrelJson::Deserialize(Store::GetString("OSK.AssetBundle.Hashtable"));
    if (stored.Kind() == JsonKind::Object) {
      for (const auto& [name, text] : stored.DictValue()) table[name] = text.ToString();
    }
    return table;
  }

  DataApp app;

 private:
  mutable std::mutex mutex;
  // Keyed by the full request path, such as /bundles/android/decks/cards and the same with
  // .manifest.
  std::map<std::string, std::string> files;
};

TEST(AssetBundleManager, DownloadsABundleOnceForEveryoneAndKeepsItForTheNextRun) {
  BundleServer server;
  const std::string hash = server.Publish("decks/cards", "ace");
  std::vector<std::string> heard;
  // Both loads are made before a frame passes, so the second one meets the first still under way.
  for (int i = 0; i < 2; ++i) {
    AssetBundleManager::LoadAsync(
        "cards", "decks", [&](const std::shared_ptr<Bundle>& bundle) { heard.push_back(*bundle->Read("level")); });
  }
  ASSERT_TRUE(server.app->StepUntil([&] { return heard.size() == 2; }, 5));
  EXPECT_THAT(heard, ElementsAre("ace", "ace"));
  // One manifest and one bundle make two requests; a separate download for each caller would make
  // four.
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_EQ(AssetBundleManager::GetAsset("level", "cards", "decks"), "ace");
  EXPECT_TRUE(server.app->TakeExceptions().empty());

  const std::string today = DateTime::Now().ToString("yyyyMMdd");
  // The bundle's name is the key, while its folder opens the value. Both dates are today because
  // everything happened in this run.
  EXPECT_EQ(server.StoredTable()["cards"], fmt::format("decks|{}|{}|{}", hash, today, today));

  // With the server failing, the restarted app can get the bundle from its cache alone.
  server.app.Server().SetFault("/bundles", Backend::Fault::Status(500).Times(100));
  server.app.Start();
  const std::shared_ptr<Bundle> cached = AssetBundleManager::LoadSyncFromCache("cards", "decks");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->Read("level"), "ace");
}

TEST(AssetBundleManager, RefreshesChangedVersionsAndForgetsBundlesLongUnused) {
  BundleServer server;
  const std::string first = server.Publish("fresh", "one");
  server.Publish("kept", "k");
  ASSERT_TRUE(server.Load("fresh"));
  ASSERT_TRUE(server.Load("kept"));
  AssetBundleManager::SetBundlePersistent("kept");
  // The result is dropped; the call is made for the leaving inside it.
  server.StoredTable();

  // Used within the refresh limit and last compared less than a week ago: not asked again.
  const std::string second = server.Publish("fresh", "two");
  // Counted after the second version is up, so an unchanged count means that not even the manifest
  // was asked for.
  const int published = server.Requests();
  server.app.Start(6 * kDay);
  server.app->Wait(1);
  EXPECT_EQ(server.Requests(), published);
  // A week ago: the new version replaces the old one.
  server.app.Start(kDay);
  server.app->Wait(1);
  EXPECT_THAT(server.StoredTable()["fresh"], HasSubstr(second));
  EXPECT_TRUE(BundleCache::IsVersionCached("fresh", *BundleHash::Parse(second)));
  EXPECT_FALSE(BundleCache::IsVersionCached("fresh", *BundleHash::Parse(first)));

  // Twenty days unused: neither compared nor forgotten. Over thirty: forgotten, unless it is persistent.
  const int requests = server.Requests();
  // The starts add up: 6 + 1 + 13 makes 20 days since the loads, and the 11 below make 31. The
  // refresh on day seven does not count as a use.
  server.app.Start(13 * kDay);
  server.app->Wait(1);
  EXPECT_EQ(server.Requests(), requests);
  EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("fresh"));
  server.app.Start(11 * kDay);
  server.app->Wait(1);
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("fresh"));
  EXPECT_FALSE(BundleCache::IsVersionCached("fresh", *BundleHash::Parse(second)));
  // Just as old as the forgotten bundle, and kept only for its persistent mark.
  EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("kept"));
}

TEST(AssetBundleManager, RetriesAfterTenAndTwentySecondsAndAnswersWhoeverJoined) {
  BundleServer server;
  server.Publish("late", "finally");
  // Two failures use up both retries: requests go out at 0, 10 and 30 seconds. The waits stop at
  // 9, 11, 30 and 32 seconds, on either side of each step.
  server.app.Server().SetFault("/bundles", Backend::Fault::Status(503).Times(2));
  int answers = 0;
  // Counts real bundles only, so a null answer would leave the sum short.
  const auto count = [&](const std::shared_ptr<Bundle>& bundle) { answers += bundle != nullptr; };
  AssetBundleManager::LoadAsync("late", {}, count, 2);
  AssetBundleManager::LoadAsync("late", {}, count, 2);
  server.app->Wait(9);
  EXPECT_EQ(server.Requests(), 1);
  server.app->Wait(2);
  EXPECT_EQ(server.Requests(), 2);
  server.app->Wait(19);
  EXPECT_EQ(answers, 0);
  server.app->Wait(2);
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(server.app->Logged("Retry download in 10 * 2 seconds"));
}

TEST(AssetBundleManager, ReadsItsTableEntryByEntryAndDropsWhatItCannotRead) {
  const BundleData persistent = *BundleData::FromText("levels|0123456789abcdef0123456789abcdef|20260301|20260302|true");
  EXPECT_EQ(persistent.Folder, "levels");
  EXPECT_TRUE(persistent.isPersistent);
  EXPECT_EQ(persistent.ToString(), "levels|0123456789abcdef0123456789abcdef|20260301|20260302|true");
  // An empty folder is valid, and without the mark the entry is written with four fields, not with
  // a fifth saying false.
  EXPECT_EQ(BundleData::FromText("|abc|20260301|20260302")->ToString(), "|abc|20260301|20260302");
  // In turn: too few fields, a fifth field that is no flag, and a date that cannot be read.
  for (const char* broken : {"x|y", "f|h|20260301|20260302|maybe", "f|h|yesterday|20260302"}) {
    EXPECT_FALSE(BundleData::FromText(broken)) << broken;
  }

  BundleServer server;
  // Written after the constructor's starts, so the restart below is what reads it. The bad entry
  // must not take the good one with it.
  Store::SetString("OSK.AssetBundle.Hashtable", R"({"good":"|h|20260301|20260302","bad":"x|y"})");
  server.app.Start();
  EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("good"));
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("bad"));
  EXPECT_TRUE(server.app->Logged("Dropped an unreadable bundle entry: bad"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools
