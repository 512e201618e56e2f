/*
 * Checks the pure functions that limit where a zoomed picture may be dragged and how far a pinch
 * may scale it.
 */
#include "game/core/touch/zoom_rules.h"

#include <gtest/gtest.h>

namespace Glimmet::Pexo {
namespace {

TEST(ZoomRules, TheCopyAlwaysCoversItsWindow) {
  // Below scale 1 the copy has no room to move and rests at its centre, 5.75 high. At scale 2 it
  // may move 8.25 sideways and 5.5 up, to 11.25. The depth is passed through.
  EXPECT_EQ(ClampPositionBasedOnScale({3, 3, 7}, 0.8f, true), Vec3(0, 5.75f, 7));
  EXPECT_EQ(ClampPositionBasedOnScale({-99, 99, 0}, 2, true), Vec3(-8.25f, 11.25f, 0));
  EXPECT_EQ(ClampPositionBasedOnScale({1, -99, 0}, 2, false), Vec3(1, -5.5f, 0));
}

TEST(ZoomRules, TheRubberBandResistsGoingOutAndOnlyAtLowZoomComingBack) {
  const auto pulledTo = [](float wanted, float current, float scale) {
    return ClampPositionWithElasticity({wanted, 5.75f, 0}, {current, 5.75f, 0}, scale).x;
  };
  // The limit at scale 2 is 8.25. Going further out, only a twentieth of the 2 units counts,
  // giving 9.1; coming back counts in full, except at scale 1, where 3 becomes 2.9.
  EXPECT_FLOAT_EQ(pulledTo(11, 9, 2), 9.1f);
  EXPECT_FLOAT_EQ(pulledTo(9, 11, 2), 9);
  EXPECT_FLOAT_EQ(pulledTo(1, 3, 1), 2.9f);
}

TEST(ZoomRules, APinchCreepsBeyondItsLimitsAndAFastCloseNeverZoomsIn) {
  // A change of -100 adds 0.2. Beyond the upper limit a twentieth of that is left, 0.01; below 1
  // it is 3 percent, 0.006.
  EXPECT_FLOAT_EQ(ScaleAfterPinch(2, -100, 3), 2.2f);
  EXPECT_FLOAT_EQ(ScaleAfterPinch(3, -100, 3), 3.01f);
  EXPECT_FLOAT_EQ(ScaleAfterPinch(1, 100, 3), 0.994f);
  EXPECT_LE(ScaleAfterPinch(1.2f, 2000, 3), 1.2f);
}

}  // namespace
}  // namespace Glimmet::Pexo
