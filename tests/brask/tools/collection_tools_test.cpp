#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/tools/array_extensions.h"
#include "brask/tools/map.h"
#include "brask/tools/random_java.h"
#include "engine/base/random.h"
#include "engine/base/time/date_time.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::Tools {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(RandomJava, FollowsThePublishedGenerator) {
  EXPECT_EQ(RandomJava(0).Next(31), 1569741360);

  RandomJava powerOfTwo(5);
  std::vector<int> draws;
  for (int i = 0; i < 4; ++i) draws.push_back(powerOfTwo.NextInt(16));
  EXPECT_THAT(draws, ElementsAre(11, 2, 1, 9));
  EXPECT_EQ(RandomJava(5).NextInt(100), 87);
}

TEST(RandomJava, RefusesABoundThatIsNotPositive) {
  RandomJava random(1);
  EXPECT_THROW(
      {
        try {
          random.NextInt(0);
        } catch (const std::invalid_argument& error) {
          EXPECT_STREQ(error.what(), "n must be positive");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_THROW(random.NextInt(-3), std::invalid_argument);
}

TEST(Shuffle, GivesTheSameOrderForASeedOnEveryRun) {
  const std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_THAT(ShuffledCopy(digits, 42), ElementsAre(1, 3, 8, 7, 0, 6, 5, 2, 9, 4));
  // A negative seed keeps its sign when it is widened.
  EXPECT_THAT(ShuffledCopy(digits, -7), ElementsAre(0, 6, 2, 1, 9, 4, 5, 7, 3, 8));

  std::vector<int> inPlace = digits;
  Shuffle(inPlace, 42);
  EXPECT_EQ(inPlace, ShuffledCopy(digits, 42));
  EXPECT_THAT(digits, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(Shuffle, TakesItsSeedFromTheLocalClockWhenGivenNone) {
  struct Case {
    int hour, minute, second, millisecond;
    int seed;
  };
  TestApp app;
  app.clock.SetZoneOffsetTicks(2 * TimeSpan::kTicksPerHour);
  const std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Local hour x second x millisecond, and so 0 whenever one of them is.
  for (const Case& test : {Case{5, 0, 7, 250, 8750}, Case{0, 10, 20, 500, 0}, Case{13, 45, 0, 999, 0}}) {
    const DateTime local(2026, 3, 7, test.hour, test.minute, test.second);
    app.clock.SetUtcTicks(local.Ticks() - 2 * TimeSpan::kTicksPerHour +
                          test.millisecond * TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ(ShuffledCopy(digits), ShuffledCopy(digits, test.seed)) << test.hour << ":" << test.second;
  }
}

TEST(ArrayExtensions, ReadFromTheEndAndRevert) {
  std::vector<std::string> letters = {"a", "b", "c"};
  EXPECT_EQ(GetLast(letters), "c");
  EXPECT_EQ(GetReverse(letters, 0), "c");
  EXPECT_EQ(GetReverse(letters, 2), "a");
  Revert(letters);
  EXPECT_THAT(letters, ElementsAre("c", "b", "a"));

  std::vector<std::string> palindrome = {"a", "b", "a"};
  Revert(palindrome);
  EXPECT_THAT(palindrome, ElementsAre("a", "b", "a"));
  EXPECT_TRUE(IsEmpty(std::vector<int>{}));
  EXPECT_FALSE(IsEmpty(letters));
}

TEST(ArrayExtensions, ThrowForAPositionTheListDoesNotHold) {
  std::vector<int> empty;
  const std::vector<int> two = {1, 2};
  EXPECT_THROW(GetLast(empty), std::out_of_range);
  EXPECT_THROW(GetReverse(two, 2), std::out_of_range);
  EXPECT_THROW(GetRandom(empty), std::out_of_range);
  EXPECT_THROW(GetRandom(empty, 1), std::out_of_range);
  EXPECT_THROW(PopRandom(empty), std::out_of_range);
}

TEST(ArrayExtensions, PickAtRandomFromTheSharedSource) {
  Random::Seed(3);
  std::vector<int> pool = {1, 2, 3, 4};
  const int popped = PopRandom(pool);
  EXPECT_EQ(pool.size(), 3u);
  EXPECT_THAT(pool, ::testing::Not(::testing::Contains(popped)));

  const std::vector<int> mostlySevens = {7, 7, 3, 7};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(GetRandom(mostlySevens, 7), 3);
}

TEST(ArrayExtensions, RefuseToExcludeEveryElement) {
  // Drawing again until something else comes up would never end.
  EXPECT_THROW(GetRandom(std::vector<int>{5, 5, 5}, 5), std::invalid_argument);
}

TEST(ArrayExtensions, CutFromTheEndOfAText) {
  EXPECT_EQ(CutFromEnd("abc", 1), "ab");
  EXPECT_EQ(CutFromEnd("abc", 3), "");
  EXPECT_EQ(CutFromEnd("", 3), "");
  EXPECT_THROW(CutFromEnd("abc", 4), std::out_of_range);
}

TEST(Map, KeepsKeysAndValuesUnique) {
  Map<int, std::string> map;
  map.Add(1, "x");
  EXPECT_THROW(map.Add(2, "x"), std::invalid_argument);
  EXPECT_THROW(map.Add(1, "y"), std::invalid_argument);
  EXPECT_EQ(map.Count(), 1u);
  EXPECT_EQ(map[1], "x");
  EXPECT_EQ(map[std::string("x")], 1);
  EXPECT_FALSE(map.ContainsKey(2));
  EXPECT_THROW(map[2], std::out_of_range);
  EXPECT_THROW(map[std::string("y")], std::out_of_range);
}

TEST(Map, RemovesAPairFromBothSides) {
  Map<int, std::string> map;
  map.Add(1, "x");
  map.Add(2, "y");
  EXPECT_TRUE(map.Remove(std::string("x")));
  EXPECT_FALSE(map.ContainsKey(1));
  EXPECT_FALSE(map.Remove(1));
  // A pair is removed by its key; the value is not compared.
  EXPECT_TRUE(map.Remove(std::pair<int, std::string>(2, "other")));
  EXPECT_EQ(map.Count(), 0u);

  std::string value;
  EXPECT_FALSE(map.TryGetValue(2, value));
  map.Add(3, "z");
  int key = 0;
  EXPECT_TRUE(map.TryGetKey("z", key));
  EXPECT_EQ(key, 3);
}

TEST(Map, WritesThroughBothDirections) {
  Map<int, std::string> map;
  map.Add(1, "x");
  map.SetValue(1, "y");
  EXPECT_EQ(map[1], "y");
  EXPECT_EQ(map[std::string("y")], 1);
  EXPECT_FALSE(map.ContainsValue("x"));

  map.SetKey("y", 5);
  EXPECT_FALSE(map.ContainsKey(1));
  EXPECT_EQ(map[5], "y");
  EXPECT_EQ(map[std::string("y")], 5);

  map.Add(6, "w");
  EXPECT_THROW(map.SetValue(5, "w"), std::invalid_argument);
  EXPECT_EQ(map[5], "y");
  EXPECT_EQ(map.Count(), 2u);
}

TEST(Map, CopiesItsPairs) {
  Map<int, std::string> map;
  map.Add(1, "x");
  map.Add(2, "y");
  std::vector<std::pair<int, std::string>> target(3);
  map.CopyTo(target, 1);
  EXPECT_EQ(target[0].first, 0);
  EXPECT_EQ(target[0].second, "");
  EXPECT_THAT(std::vector(target.begin() + 1, target.end()),
              UnorderedElementsAre(std::pair<int, std::string>(1, "x"), std::pair<int, std::string>(2, "y")));
  EXPECT_THROW(map.CopyTo(target, 2), std::out_of_range);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::Tools
