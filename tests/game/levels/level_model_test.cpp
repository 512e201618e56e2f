/*
 * Checks three parts of the level model without the pipeline: the rule that marks levels as hard,
 * the names of level objects, and the hit shapes of differences. The first two are calculations on
 * plain values. The last builds real nodes under a test app, because a difference works with the
 * renderer on its node and keeps its hit shape as a child of that node.
 */
#include <gmock/gmock.h>

#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/model/difference.h"
#include "game/levels/model/level_difficulty.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(LevelDifficulty, MarksEveryIntervalFromTheStartUnlessSwitchedOff) {
  const LevelDifficulty marks = {
      .hard_start_level = 5, .hard_interval = 3, .very_hard_start_level = 10, .very_hard_interval = 10};
  // Hard levels are 5, 8, 11 and so on, very hard ones 10, 20 and so on. Level 20 is both, as 20 -
  // 5 = 15 divides by 3 and 20 - 10 = 10 by 10. The element type is deduced from the first row, so
  // that one has to spell out std::tuple.
  for (const auto& [level, isHard, isVeryHard] : {std::tuple(4, false, false),
                                                  {5, true, false},
                                                  {6, false, false},
                                                  {8, true, false},
                                                  {10, false, true},
                                                  {11, true, false},
                                                  {15, false, false},
                                                  {20, true, true}}) {
    EXPECT_EQ(marks.IsHard(level), isHard) << level;
    EXPECT_EQ(marks.IsVeryHard(level), isVeryHard) << level;
  }
  // A start of -1, or an interval of -1 or 0, switches the marks off. These need handling before
  // any remainder is taken: by 0 it is undefined, and by -1 it is 0 for every level, which would
  // mark them all.
  for (const LevelDifficulty& off : {LevelDifficulty{.hard_start_level = -1, .hard_interval = 1},
                                     LevelDifficulty{.hard_start_level = 0, .hard_interval = -1},
                                     LevelDifficulty{.hard_start_level = 0, .hard_interval = 0}}) {
    EXPECT_FALSE(off.IsHard(0) || off.IsHard(1) || off.IsHard(2));
  }
  // An interval of -2 is not a switch: (6 - 2) % -2 is 0, so level 6 is hard.
  const LevelDifficulty downwards = {.hard_start_level = 2, .hard_interval = -2};
  EXPECT_TRUE(downwards.IsHard(6));
}

TEST(LevelObjectName, IsTakenApartIntoTheFourPartsItWasMadeOf) {
  // Underscores separate the parts. This works because a list with an underscore in a level id is
  // rejected when it is parsed.
  const std::string name = LevelCreateMechanism::GetLevelObjectName("k3f9a", GameMode::Regular, ListMode::Explorer, 57);
  EXPECT_EQ(name, "k3f9a_Regular_Explorer_57");
  EXPECT_EQ(LevelCreateMechanism::GetLevelIDFromLevelObjectName(name), "k3f9a");
  EXPECT_EQ(LevelCreateMechanism::GetGameModeFromLevelObjectName(name), GameMode::Regular);
  EXPECT_EQ(LevelCreateMechanism::GetListModeFromLevelObjectName(name), ListMode::Explorer);
  EXPECT_EQ(LevelCreateMechanism::GetLevelOrderFromLevelObjectName(name), "57");
  // An unknown list mode and a name with missing parts both throw, so a caller gets no default
  // value.
  EXPECT_ANY_THROW(LevelCreateMechanism::GetListModeFromLevelObjectName("k3f9a_Regular_Other_57"));
  EXPECT_ANY_THROW(LevelCreateMechanism::GetLevelOrderFromLevelObjectName("k3f9a"));
}

class DifferenceNode : public testing::Test {
 protected:
  Difference& Add(std::vector<Vec2> outline, bool flipX = false, bool flipY = false) {
    Node& node = parent.AddChild("Patch");
    SpriteRenderer& renderer = node.Add<SpriteRenderer>(Sprite{});
    // The flips are set before the Difference is added, because its hit shape takes them over on
    // creation.
    renderer.SetFlipX(flipX);
    renderer.SetFlipY(flipY);
    return node.Add<Difference>(0, std::move(outline));
  }

  static std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const Ref<Node>& child : node.Children()) names.push_back(child->Name());
    return names;
  }

  const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Members are initialised in the order of their declaration, so the app is there before the node
  // is made.
  TestApp app;
  Node& parent = Node::Create("Differences");
};

TEST_F(DifferenceNode, GetsAHitShapeMirroredAsItsPatchUnlessItHasNoOutline) {
  for (const auto& [flipX, flipY, scale] : {std::tuple(false, false, Vec3(1, 1, 1)),
                                            {true, false, Vec3(-1, 1, 1)},
                                            {false, true, Vec3(1, -1, 1)},
                                            {true, true, Vec3(-1, -1, 1)}}) {
    const Difference& difference = Add(square, flipX, flipY);
    ASSERT_TRUE(difference.collider);
    EXPECT_EQ(difference.collider->Name(), "Collider");
    // A flipped axis becomes a scale of -1, which keeps the hit shape over the mirrored patch.
    EXPECT_EQ(difference.collider->LocalScale(), scale);
    EXPECT_EQ(difference.collider->Layer(), "HitboxOriginal");
    EXPECT_TRUE(difference.GetRenderer().IsMasked());
  }
  // Without an outline there is neither a collider nor a child node, so code that uses the
  // collider has to check for it.
  const Difference& bare = Add({});
  EXPECT_FALSE(bare.collider);
  EXPECT_TRUE(bare.GetNode().Children().empty());
}

TEST_F(DifferenceNode, TakesItsNumberAsNameAndPlaceAndReplacesItsHitShape) {
  // Nine neighbours put the next difference at place 9, so the move to 7 is a real change and
  // within range.
  for (int i = 0; i < 9; ++i) Add(square);
  Difference& difference = Add(square);
  difference.SetIndex(7);
  EXPECT_EQ(difference.GetNode().Name(), "Difference 7");
  EXPECT_EQ(difference.GetNode().SiblingIndex(), 7);

  // This other node named Collider sits one level deeper. Replacing the hit shape removes it as
  // well, so the name is not free for use anywhere below a difference.
  difference.GetNode().AddChild("Inner").AddChild("Collider");
  difference.SetPolygonPoints({{0, 0}, {2, 0}, {2, 2}});
  app.Step();
  EXPECT_THAT(ChildNames(difference.GetNode()), testing::ElementsAre("Inner", "Collider"));
  EXPECT_TRUE(ChildNames(*difference.GetNode().Find("Inner")).empty());
  // The old shape stood at place 0, before Inner. The new one is added at the end, which makes it
  // place 1.
  EXPECT_EQ(difference.collider->SiblingIndex(), 1);
}

}  // namespace
}  // namespace Glimmet::Pexo
