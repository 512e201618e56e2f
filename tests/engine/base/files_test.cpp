/*
 * Checks on a real temporary folder that writes are all or nothing, that private folders get
 * strict rights, and that relative paths cannot climb out.
 */
#include "engine/base/system/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const TempFolder folder;
  const Files::Path file = folder / "new/list.json";
  ASSERT_TRUE(Files::Write(file, "old"));
  {
    // Files may not grow past 100 bytes while this lives, so the write of 200 fails midway. The
    // block ends before the checks to lift the limit.
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(Files::Write(file, std::string(200, 'x')));
  }
  EXPECT_EQ(Files::Read(file), "old");
  // The old file alone may remain, with no partial copy beside it.
  EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
  EXPECT_FALSE(Files::Read(file.parent_path()));
}

TEST(Files, AWriteNeverReplacesASpecialFile) {
  const TempFolder folder;
  const Files::Path pipe = folder / "pipe";
  // Nobody reads from this pipe, so simply opening it for writing would block the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  EXPECT_FALSE(Files::Write(pipe, "bytes"));
}

TEST(Files, APrivateFolderIsTheOwnersAloneUnlessItIsSharedOnPurpose) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  const auto rights = [](const fs::path& path) { return fs::status(path).permissions(); };
  // One that an earlier version left open to all, with a file in it.
  ASSERT_TRUE(Files::CreateFolder(folder / "open"));
  // Set explicitly, because the rights of a newly created folder depend on the process's umask.
  fs::permissions(folder / "open", fs::perms::all);
  ASSERT_TRUE(Files::Append(folder / "open" / "items", "{}"));
  fs::permissions(folder / "open" / "items", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  ASSERT_TRUE(fs::create_directory(folder / "shared"));
  // The sticky bit is what tells a folder shared on purpose from one merely left open: this one
  // keeps its rights, and the other is narrowed to its owner.
  fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);

  EXPECT_TRUE(Files::CreatePrivateFolder(folder / "new" / "slots"));
  EXPECT_TRUE(Files::CreatePrivateFolder(folder / "open"));
  // Narrowing the folder is one call and narrowing a file already in it is another.
  EXPECT_TRUE(Files::KeepPrivate(folder / "open" / "items"));
  EXPECT_TRUE(Files::CreatePrivateFolder(folder / "shared"));
  EXPECT_FALSE(Files::KeepPrivate(folder / "missing"));
  EXPECT_EQ(rights(folder / "new" / "slots"), fs::perms::owner_all);
  EXPECT_EQ(rights(folder / "open"), fs::perms::owner_all);
  EXPECT_EQ(rights(folder / "open" / "items"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(rights(folder / "shared"), fs::perms::all | fs::perms::sticky_bit);
}

TEST(Files, KnowsPathsThatWouldLeaveTheirFolder) {
  // Two dots within a name are harmless; only a segment that is ".." climbs.
  EXPECT_TRUE(Files::IsSafeRelativePath("levels/bake..1.bundle"));
  for (const char* bad : {"", "/etc/passwd", "..", "a/../../b", "a//b", "a\\b", "a\n"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(bad)) << bad;
  }
}

}  // namespace
}  // namespace Glimmet
