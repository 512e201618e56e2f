/*
 * Queries L-shaped colliders by point and circle, checking mirrored scaling, layer and activity
 * filters and the order of results.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/test_app.h"

namespace Glimmet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<PolygonCollider> AddLetterL(const std::string& layer) {
  Node& node = Node::Create("L");
  node.SetLayer(layer);
  return node.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
}

TEST(Physics, AConcaveShapeFollowsAMirroredTransform) {
  TestApp app;
  const auto shape = AddLetterL("Hit");
  shape->GetNode().SetLocalScale({-2, 2, 1});
  EXPECT_THAT(Physics::OverlapPoint({-5, 1}), ElementsAre(shape));
  EXPECT_THAT(Physics::OverlapPoint({5, 1}), IsEmpty());
  // The centre maps back to (2, 2) in the L's notch, one unit from its edges and so two after
  // scaling: 1.9 misses, 2.1 hits.
  EXPECT_THAT(Physics::OverlapCircle({-4, 4}, 1.9f), IsEmpty());
  EXPECT_THAT(Physics::OverlapCircle({-4, 4}, 2.1f), ElementsAre(shape));
}

TEST(Physics, FindsActiveShapesByLayerInAStableOrder) {
  TestApp app;
  const auto first = AddLetterL("A");
  AddLetterL("Other");
  AddLetterL("A")->GetNode().SetActive(false);
  const auto last = AddLetterL("B");
  // Results follow the order of creation here, not that of the layers asked for.
  EXPECT_THAT(Physics::OverlapPoint({0.5f, 0.5f}, {"B", "A"}), ElementsAre(first, last));
}

}  // namespace
}  // namespace Glimmet
