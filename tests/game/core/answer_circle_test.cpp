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
  for (const auto& [scale, share] : {std::pair{2.0f, 1 / 1.5f}, std::pair{0.0f, 2.0f}}) {
    circle.GetNode().SetLocalScale(scale);
    app.Step();
    EXPECT_FLOAT_EQ(circle.ring->RingThickness(), ring * share) << scale;
    EXPECT_FLOAT_EQ(circle.ring->OutlineThickness(), outline * share) << scale;
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
