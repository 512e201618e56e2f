#include <gtest/gtest.h>

#include "game/ui/popups/popup_rate_us.h"

namespace Glimmet::Pexo {
namespace {

TEST(RateUs, EachStarOwnsAFifthOfTheRowFromItsLeftEdge) {
  struct Case {
    float x;
    float width;
    int stars;
  };
  const Case cases[] = {
      // Three tenths left of the middle is the second star's left edge.
      {-222, 740, 2}, {-324, 1080, 2}, {-300, 1000, 2}, {-222.01f, 740, 1}, {-370, 740, 1},
      {0, 740, 3},    {148, 740, 4},   {370, 740, 5},   {-370.5f, 740, 0},  {371, 740, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StarsAt(c.x, c.width), c.stars) << c.x << " of " << c.width;
}

}  // namespace
}  // namespace Glimmet::Pexo
