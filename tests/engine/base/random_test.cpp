/*
 * Checks the form of generated ids, their distinctness over 200 draws, and that a seed repeats
 * them.
 */
#include "engine/base/random.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Glimmet {
namespace {

TEST(Random, AGuidIsAVersionFourIdThatTheSeedRepeats) {
  Random::Seed(7);
  const std::string first = Random::Guid();
  std::set<std::string> drawn = {first};
  for (int draw = 1; draw < 200; ++draw) drawn.insert(Random::Guid());
  EXPECT_EQ(drawn.size(), 200u);
  for (const std::string& guid : drawn) {
    // The fixed 4 is the version, and one of 8, 9, a or b marks the variant.
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  }
  Random::Seed(7);
  EXPECT_EQ(Random::Guid(), first);
}

}  // namespace
}  // namespace Glimmet
