/*
 * Builds an answer circle in a test app and checks the ring's line widths under scaling and its
 * colour during a pulse. Values at rest are taken first, and the app is stepped before each result
 * is read.
 */
#include "game/core/play/answer_circle.h"

#include <gtest/gtest.h>

#include "engine/render/ring_renderer.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(AnswerCircle, ItsLinesGrowAtHalfTheRateOfTheRing) {
  TestApp app;
  AnswerCircle& circle = AnswerCircle::Build(Node::Create("Level"));
  app.Step();
  const float ring = circle.ring->RingThickness();
  const float outline = circle.ring->OutlineThickness();
  // Both shares fit 1 / (1 + (scale - 1) / 2): scale 2 gives 1 / 1.5, and scale 0 gives 1 / 0.5 =
  // 2.
  for (const auto& [scale, share] : {std::pair{2.0f, 1 / 1.5f}, std::pair{0.0f, 2.0f}}) {
    circle.GetNode().SetLocalScale(scale);
    app.Step();
    EXPECT_FLOAT_EQ(circle.ring->RingThickness(), ring * share) << scale;
    EXPECT_FLOAT_EQ(circle.ring->OutlineThickness(), outline * share) << scale;
  }
}

TEST(AnswerCircle, APulseTakesTheColourWithoutItsOpacityAndComesBack) {
  TestApp app;
  AnswerCircle& circle = AnswerCircle::Build(Node::Create("Level"));
  const Color resting = circle.ring->RingColor();
  circle.ColorTween(Color::White().WithAlpha(0.2f), 0.5f);
  app.Wait(0.5);
  // The target's opacity of 0.2 is ignored.
  EXPECT_EQ(circle.ring->RingColor(), Color::White().WithAlpha(resting.a));
  app.Wait(0.55);
  EXPECT_EQ(circle.ring->RingColor(), resting);
}

}  // namespace
}  // namespace Glimmet::Pexo
