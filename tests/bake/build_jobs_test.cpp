/*
 * Checks how the number of parallel jobs is read from a build's command line, in its joined,
 * separate and long forms; a missing, zero or non-numeric level gives no value.
 */
#include "bake/core/build_jobs.h"

#include <gtest/gtest.h>

namespace Glimmet::Bake {
namespace {

TEST(BuildJobs, ReadTheParallelLevelOfABuildsCommandLine) {
  const std::pair<std::vector<std::string>, std::optional<unsigned>> cases[] = {
      {{"ninja", "-C", "build/dev", "-j3"}, 3},
      {{"ninja", "-j", "12", "content"}, 12},
      {{"cmake", "--build", "build", "--parallel", "4"}, 4},
      {{"make", "--jobs=5"}, 5},
      {{"make", "--jobs", "6"}, 6},
      {{"ninja", "-C", "build/dev"}, std::nullopt},
      {{"ninja", "-j"}, std::nullopt},
      {{"ninja", "-j0"}, std::nullopt},
      {{"ninja", "-jx"}, std::nullopt},
  };
  for (const auto& [words, level] : cases) EXPECT_EQ(ParallelLevelOf(words), level) << words.back();
}

}  // namespace
}  // namespace Glimmet::Bake
