/*
 * Checks which jobs the baker runs and what it does to the output folder. All runs of a test share
 * one output folder and one cache, so each `Bake` builds on what the one before it left, and the
 * order of the calls matters.
 */
#include "bake/core/baker.h"

#include <gmock/gmock.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "support/temp_folder.h"

namespace Glimmet::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Baker : public testing::Test {
 protected:
  BakeReport Bake(const Jobs& jobs) { return RunJobs(jobs, {folder / "out", folder / "cache", 3}); }

  TempFolder folder;
};

TEST_F(Baker, RunsOnlyJobsWhoseInputsOrVersionChanged) {
  Jobs jobs = {FileJob("assets/a", "one"), FileJob("bucket/deep/b", "two")};
  EXPECT_EQ(Bake(jobs).baked, 2);
  EXPECT_EQ(Bake(jobs).baked, 0);

  jobs[0] = FileJob("assets/a", "three");
  EXPECT_EQ(Bake(jobs).baked, 1);
  EXPECT_EQ(ReadFile(folder / "out/assets/a"), "three");

  // The input stays the same, so only the raised version can cause this run.
  ++jobs[1].version;
  EXPECT_EQ(Bake(jobs).baked, 1);
}

TEST_F(Baker, RestoresDamagedOutputsFromTheCacheAndRemovesStaleOnes) {
  Bake({FileJob("assets/a", "one"), FileJob("bucket/deep/b", "two")});
  WriteFile(folder / "out/assets/a", "damaged");
  WriteFile(folder / "out/notes.txt", "not ours");

  // Nothing is baked, yet the damaged file is whole again, so it came from the cache. The output
  // of the dropped job goes together with its emptied folder, while a file that no job made stays.
  EXPECT_EQ(Bake({FileJob("assets/a", "one")}).baked, 0);
  EXPECT_EQ(ReadFile(folder / "out/assets/a"), "one");
  EXPECT_FALSE(exists(folder / "out/bucket/deep"));
  EXPECT_TRUE(exists(folder / "out/notes.txt"));
}

TEST_F(Baker, ReportsEveryFailureEachTimeAndKeepsTheLastGoodOutputs) {
  Bake({FileJob("assets/old", "good")});
  const Jobs jobs = {{.name = "bad", .run = []() -> Outputs { throw BakeError("heart.svg", "no size"); }},
                     FileJob("assets/../escape", ""),
                     FileJob("assets/twice", "one"),
                     FileJob("assets/twice", "two")};
  // The second round shows that a failure is not remembered as done. The errors come in the order
  // of the jobs.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(Bake(jobs).errors, ElementsAre("heart.svg: no size", HasSubstr("outside"), HasSubstr("two jobs")));
  }
  // No job makes this file any more, but a run with errors removes nothing.
  EXPECT_EQ(ReadFile(folder / "out/assets/old"), "good");
}

}  // namespace
}  // namespace Glimmet::Bake
