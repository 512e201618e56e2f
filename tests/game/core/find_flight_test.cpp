/*
 * Checks the points of a find's flight path, with and without the opening loop, and the time that
 * a plain flight takes. Paths are plain lists of points, and the duration is worked out from such
 * a list.
 */
#include "game/core/effects/find_flight.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(FindFlight, ALoopGoesRoundItsStartAwayFromTheMiddleFirst) {
  TestApp app;
  const Vec3 target{0, 20, 0};
  // The loop's first sideways swing points away from x = 0, and a start exactly on the middle
  // counts as being on the right.
  for (const auto& [x, outwards] : std::vector<std::pair<float, float>>{{-2, -1}, {0, 1}, {3, 1}}) {
    SCOPED_TRACE(x);
    const Vec3 start{x, 4, 0};
    const std::vector<Vec3> path = FindFlight::OrdinaryPath(start, target, true);
    ASSERT_EQ(path.size(), 8u);
    EXPECT_EQ(path[0], start + Vec3(0, 0.8f, 0));
    EXPECT_EQ(path[1], start + Vec3(0.9f * outwards, 0, 0));
    EXPECT_EQ(path[2], start + Vec3(0, -1, 0));
    EXPECT_EQ(path[3], start + Vec3(-1.1f * outwards, 0, 0));
    EXPECT_EQ(path[5], (start + target) / 2.0f);
    EXPECT_EQ(path[7], target);
  }
}

TEST(FindFlight, AnOrdinaryFlightTakesLongerTheFartherItGoes) {
  TestApp app;
  const Vec3 start{1, 2, 0};
  // Both durations fit 0.18 seconds plus 0.03 for each unit: 10 units give 0.18 + 0.3 = 0.48, and
  // a flight to its own start still takes 0.18.
  for (const auto& [target, seconds] :
       std::vector<std::pair<Vec3, float>>{{start, 0.18f}, {start + Vec3(0, 10, 0), 0.48f}}) {
    const std::vector<Vec3> path = FindFlight::OrdinaryPath(start, target, false);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), target);
    EXPECT_FLOAT_EQ(FindFlight::OrdinarySeconds(path), seconds);
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
