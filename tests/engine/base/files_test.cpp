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
    const FileSizeLimit fullDisk(100);
    EXPECT_FALSE(Files::Write(file, std::string(200, 'x')));
  }
  EXPECT_EQ(Files::Read(file), "old");
  EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
  EXPECT_FALSE(Files::Read(file.parent_path()));
}

TEST(Files, AWriteNeverReplacesASpecialFile) {
  const TempFolder folder;
  const Files::Path pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  EXPECT_FALSE(Files::Write(pipe, "bytes"));
}

TEST(Files, KnowsPathsThatWouldLeaveTheirFolder) {
  EXPECT_TRUE(Files::IsSafeRelativePath("levels/bake..1.bundle"));
  for (const char* bad : {"", "/etc/passwd", "..", "a/../../b", "a//b", "a\\b", "a\n"}) {
    EXPECT_FALSE(Files::IsSafeRelativePath(bad)) << bad;
  }
}

}  // namespace
}  // namespace Glimmet
