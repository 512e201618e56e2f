/*
 * Packs small zip files in memory and checks how bundles, the zip reader under them and named
 * resources treat sound, damaged and absent content. Bundles open through a task that needs one
 * app step, which Finish supplies, while ZipArchive works directly on a string. The resource test
 * places its files in a fresh data folder first, since lookups start from the content folder set
 * there.
 */
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/assets/folders.h"
#include "engine/assets/resources.h"
#include "engine/base/system/files.h"
#include "support/test_app.h"
#include "support/zip_file.h"

namespace Glimmet {
namespace {

/// The same file, with a lie about its first entry's size in the directory.
std::string Claiming(std::string zip, uint32_t size) {
  // In a zip directory header the unpacked size sits 24 bytes after the signature. Only that copy
  // changes; the entry's packed bytes stay as they were.
  constexpr size_t kSizeOffset = 24;
  return zip.replace(zip.find("PK\1\2") + kSizeOffset, sizeof size, reinterpret_cast<const char*>(&size), sizeof size);
}

// The task must still be open when handed over and complete within a single step, so a load that
// finished at once would fail here too.
template <class T>
T Finish(TestApp& app, const Task<T>& task) {
  EXPECT_FALSE(task.IsDone());
  app.Step();
  return task.Result();
}

TEST(Bundle, ServesEntriesWithoutItsFileUntilItIsUnloaded) {
  TestApp app;
  const Files::Path file = app.DataFolder() / "level.bundle";
  ASSERT_TRUE(Files::Write(file, Zip({{"level.json", "{}"}, {"empty", ""}})));
  const auto bundle = Finish(app, Bundle::Open(file));
  const auto other = Finish(app, Bundle::Open(file));
  Files::Delete(file);
  EXPECT_EQ(Finish(app, Bundle::Open(file)), nullptr);
  EXPECT_EQ(bundle->Read("level.json"), "{}");
  // An empty entry yields an empty text, while a missing one yields no value at all.
  EXPECT_EQ(bundle->Read("empty"), "");
  EXPECT_FALSE(bundle->Read("missing"));

  bundle->Unload();
  app.Step();
  EXPECT_FALSE(bundle->Read("level.json"));
  EXPECT_TRUE(other->Read("level.json"));
  Bundle::UnloadAll();
  EXPECT_FALSE(other->Read("level.json"));
}

TEST(ZipArchive, RefusesWhatIsDamagedOrBeyondItsLimits) {
  const std::string zip = Zip({{"a", std::string(1000, 'x')}});
  ZipEntries crowd;
  while (crowd.size() <= ZipArchive::kMaxEntries) crowd[std::to_string(crowd.size())] = "";
  // The end record of a zip without a comment takes 22 bytes, so cutting 30 also reaches into the
  // directory.
  for (const std::string& bad : {std::string(), std::string("<html>"), zip.substr(0, zip.size() - 30),
                                 Claiming(zip, ZipArchive::kMaxEntryBytes + 1), Zip(crowd, ZipMethod::Store)}) {
    EXPECT_EQ(ZipArchive::Open(bad), nullptr);
  }

  std::string flipped = Zip({{"a", "content"}}, ZipMethod::Store);
  flipped[flipped.find("content")] = 'k';
  // Opening succeeds for all three, and only Read refuses: "kontent" has the right length but the
  // wrong checksum, and the other two claim 10 and 2000 bytes for an entry of 1000.
  for (const std::string& bad : {flipped, Claiming(zip, 10), Claiming(zip, 2000)}) {
    EXPECT_FALSE(ZipArchive::Open(bad)->Read("a"));
  }
}

TEST(Resources, AreFoundByNameInsideTheirFolderOnly) {
  TestApp app;
  Folders::SetContent(app.DataFolder());
  ASSERT_TRUE(Files::Write(Folders::Assets() / "resources/strings/de.csv", "\xEF\xBB\xBFHallo"));
  ASSERT_TRUE(Files::Write(Folders::Assets() / "settings.json", "{}"));
  EXPECT_EQ(Resources::LoadText("strings/de"), "Hallo");
  // The settings file does exist one folder up, so this refusal is about leaving the folder and
  // not about absence.
  EXPECT_FALSE(Resources::LoadText("../settings"));
  EXPECT_THROW(Resources::RequireText("strings/d"), FatalError);
}

}  // namespace
}  // namespace Glimmet
