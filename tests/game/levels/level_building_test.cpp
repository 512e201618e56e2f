/*
 * Follows a level from the bytes of its bundle to the objects in play. The first tests read
 * bundles zipped in memory and check which ones are refused and how patches are packed; the next
 * two cover the choice of differences and a collider cut from a sprite's alpha. The rest run the
 * whole pipeline: Start brings the game up, Play gives the level in play, and changes to the level
 * numbers in UserData or a raised action make it move on or build again. They watch names, open
 * bundles, texture bytes and object counts to see that levels are given back.
 */
#include "engine/base/strings/text_util.h"
#include "engine/physics/physics.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/levels/building/alpha_cutout_collider.h"
#include "game/levels/building/difference_choice.h"
#include "game/levels/bundles/level_asset_bundle_mechanism.h"
#include "game/levels/bundles/level_content.h"
#include "game/levels/pipeline_fixture.h"
#include "game/levels/sample_bundle.h"

namespace Glimmet::Pexo {
namespace {

using testing::ElementsAre;

// Compares only x and y, so it takes a point with a depth as well, and allows for rounding errors.
MATCHER_P2(IsAt, x, y, "") {
  return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-4f;
}

// Zips the entries and opens them again without touching a file. The result is empty if the
// content is refused.
std::optional<LevelContent> Read(const ZipEntries& entries) {
  Bundle bundle(ZipArchive::Open(Zip(entries)));
  return LevelContent::Read(bundle);
}

// Replaces the entry if the sample has one of that name and adds it otherwise.
ZipEntries With(const std::string& name, std::string bytes) {
  ZipEntries entries = SampleBundle();
  entries[name] = std::move(bytes);
  return entries;
}

// The first text has to be spelled just as the sample's level.json spells it, without spaces, or
// there is nothing to replace.
ZipEntries Edited(std::string_view from, std::string_view to) {
  return With("level.json", Replace(SampleBundle()["level.json"], from, to));
}

std::vector<int> Indexes(const BasePrefabHolder::Differences& differences) {
  std::vector<int> indexes;
  for (const Ref<Difference>& difference : differences) indexes.push_back(difference->Index());
  return indexes;
}

TEST(LevelBundle, IsUnreadableWhenMalformedOrBeyondTheLimits) {
  std::string huge = SampleBundle()["picture.png"];
  // Bytes 16 to 23 of a PNG hold its width and height, high byte first, and 0xEA60 is 60,000. The
  // length is given because the text contains zero bytes, which would otherwise end it.
  huge.replace(16, 8, "\0\0\xEA\x60\0\0\xEA\x60", 8);
  const std::pair<const char*, ZipEntries> cases[] = {
      {"no manifest", {{"other", "{}"}}},
      {"a bomb", With("level.json", SampleBundle()["level.json"] + std::string(1 << 20, ' '))},
      {"60,000 pixels a side", With("picture.png", huge)},
      {"another shape", With("picture.png", Picture(110, 110).EncodePng())},
      {"a broken patch", With("patch.png", "text")},
      {"another format", Edited(R"("format":1)", R"("format":2)")},
      {"a repeated index", Edited(R"("index":1)", R"("index":0)")},
      {"half a point", Edited("[5,20]", "[5]")},
      {"a far point", Edited("[5,20]", "[5,1e30]")},
      {"no outlines", Edited("outline", "other")}};
  for (const auto& [what, entries] : cases) EXPECT_FALSE(Read(entries)) << what;
  // A point somewhat outside the picture is allowed, unlike the one at 1e30, and costs none of the
  // nine differences.
  EXPECT_EQ(Read(Edited("[8,24]", "[-50,24]")).value().differences.size(), 9u);
}

Picture Gradient(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    // Red follows x and green follows y, so a patch drawn one pixel off shows at once. Full alpha
    // keeps the sheet opaque.
    for (int x = 0; x < width; ++x) picture.At(x, y) = {uint8_t(20 * x), uint8_t(30 * y), 100, 255};
  }
  return picture;
}

TEST(LevelBundle, DrawsThePatchesFromOneSheetEachAsOnItsOwnTexture) {
  ZipEntries entries = Edited(R"("index":1,"patch":"patch.png")", R"("index":1,"patch":"other.png")");
  entries["patch.png"] = Gradient(5, 3).EncodePng();
  entries["other.png"] = Gradient(7, 4).EncodePng();
  const LevelContent content = Read(entries).value();
  const Sprite& first = content.differences[0].sprite;
  Picture sheet = first.texture->ReadPixels();
  EXPECT_TRUE(first.texture->IsOpaque());
  for (const LevelContent::Patch& patch : content.differences) {
    EXPECT_EQ(patch.sprite.texture, first.texture);
    // Only index 1 uses the larger picture; the other differences share the 5 by 3 one.
    const Picture expected = Gradient(patch.index == 1 ? 7 : 5, patch.index == 1 ? 4 : 3);
    const glm::ivec2 corner = patch.sprite.rect.Min();
    ASSERT_EQ(glm::ivec2(patch.sprite.rect.Size()), glm::ivec2(expected.Width(), expected.Height()));
    // Each starts where every level of detail has a pixel of its own, and its edge goes on into the gap around it.
    EXPECT_EQ(corner % 8, glm::ivec2(0));
    // Walks 8 pixels beyond each side, where the nearest edge pixel must be repeated: on the patch
    // 7 wide, x = 9 has to show column 6. Without that gap, filtering would mix in the
    // neighbouring patch.
    for (int y = -8; y < expected.Height() + 8; ++y) {
      for (int x = -8; x < expected.Width() + 8; ++x) {
        ASSERT_EQ(sheet.At(corner.x + x, corner.y + y),
                  expected.At(std::clamp(x, 0, expected.Width() - 1), std::clamp(y, 0, expected.Height() - 1)))
            << patch.index << " at " << x << ", " << y;
      }
    }
  }

  // A patch wider than any sheet keeps a texture of its own.
  entries["other.png"] = Gradient(1100, 4).EncodePng();
  const LevelContent wide = Read(entries).value();
  const Sprite& alone = wide.differences[1].sprite;
  EXPECT_NE(alone.texture, wide.differences[0].sprite.texture);
  EXPECT_EQ(alone.rect.Size(), Vec2(1100, 4));
  // The wide patch does not push the others out of their common sheet.
  EXPECT_EQ(wide.differences[2].sprite.texture, wide.differences[0].sprite.texture);
}

TEST(DifferenceChoice, FollowsTheLoopAndIsClampedToWhatThereIs) {
  // The arguments are the number available, the number wanted and the loop. Later loops shuffle in
  // a fixed way, so a level shows the same differences whenever it is built again.
  EXPECT_THAT(FindIndexes(10, 5, 1), ElementsAre(2, 0, 5, 8, 6));
  EXPECT_THAT(FindIndexes(10, 5, 2), ElementsAre(7, 3, 1, 9, 0));
  // Loop 0 keeps the natural order. Asking for 20 of 3 gives all three, and asking for none still
  // gives one.
  EXPECT_THAT(FindIndexes(3, 20, 0), ElementsAre(0, 1, 2));
  EXPECT_THAT(FindIndexes(3, 0, 0), ElementsAre(0));
  EXPECT_THAT(FindIndexes(3, 20, 1), testing::UnorderedElementsAre(0, 1, 2));
}

TEST(AlphaCutoutCollider, SamplesItsOwnRectangleFromTheBottomUp) {
  TestApp app;
  Picture atlas(8, 4, {0, 0, 0, 255});
  // Rows count from the top here, so row 3 is the sprite's lowest. Alpha 12 is too faint to count
  // and 13 is enough.
  atlas.At(4, 3).a = 12;
  atlas.At(6, 3).a = 13;
  atlas.At(6, 1).a = 0;
  Node& node = Node::Create("Cutout");
  node.Add<SpriteRenderer>(Sprite{.texture = Texture::Create(atlas), .rect = {4, 0, 4, 4}, .pivot = {0, 0}});
  // With a gap of 2 the samples lie at 0 and 2 each way. Those at (2, 0) and (0, 2) are solid;
  // less half the size, (2, 2), they become (0, -2) and (-2, 0), and the offset puts the half
  // back.
  node.Add<AlphaCutoutCollider>().pixelGap = 2;
  app.Step();
  EXPECT_THAT(node.Require<PolygonCollider>().Path(), ElementsAre(IsAt(0, -2), IsAt(-2, 0)));
  EXPECT_THAT(node.Require<PolygonCollider>().Offset(), IsAt(2, 2));
}

using LevelBuilding = PipelineFixture;

TEST_F(LevelBuilding, ShowsPatchesAboveAndOnlyTheLevelInPlayCanBeHit) {
  Start();
  const BasePrefabHolder& level = Play();
  EXPECT_THAT(Indexes(level.alternativeLevel->differences), ElementsAre(0, 1, 2));
  EXPECT_THAT(level.originalLevel->levelTags, ElementsAre(LevelCategory::FOOD));

  const Difference& upper = *level.originalDifferences[0];
  const Difference& lower = *level.alternativeDifferences[0];
  // Of each pair only the upper copy draws its patch here; the lower one holds the same sprite
  // with its renderer off.
  EXPECT_TRUE(upper.isOriginal && upper.GetRenderer().IsEnabled());
  EXPECT_FALSE(lower.isOriginal || lower.GetRenderer().IsEnabled());
  EXPECT_THAT(upper.GetRenderer().Bounds().Min(), IsAt(-7.75f, 8.25f));
  EXPECT_THAT(upper.circlePosition, IsAt(-7.45f, 3.1f));
  EXPECT_THAT(upper.circleScale, IsAt(0.8f, 0.8f));
  EXPECT_EQ(upper.GetSprite().texture, lower.GetSprite().texture);

  // The next level is already built, at the same time as the one in play. The counts of 1 below
  // show that its hitboxes do not answer.
  ASSERT_TRUE(LevelCreateMechanism::Instance->GetLevelWithDifferenceInfoList("B_Regular_Regular_1"));
  EXPECT_EQ(Physics::OverlapPoint({-7, 9}, {"HitboxOriginal"}).size(), 1u);
  EXPECT_EQ(Physics::OverlapPoint({-7, -2.5f}, {"HitboxAlternative"}).size(), 1u);
  EXPECT_EQ(Physics::OverlapPoint({8.2f, -11.2f}, {"SpriteMask"}).size(), 1u);
  EXPECT_EQ(Physics::OverlapPoint({0, 0}).size(), 0u);
}

TEST_F(LevelBuilding, CrossesIntoTheExplorerListAndKeepsTwoLevelsInMemory) {
  // The last level of the regular list, so the next step leaves it.
  UserData::RegularLevel.Set(11);
  Start();
  EXPECT_EQ(Play().GetNode().Name(), "L_Regular_Regular_11");
  // Taken with two levels loaded. The same figure after the move shows that the old level's
  // textures went when the next ones came.
  const size_t textureBytes = Texture::TotalBytes();

  UserData::RegularLevel.Add(1);
  EXPECT_EQ(Status(), LevelStatus::Ready);
  const BasePrefabHolder& first = Play();
  EXPECT_EQ(first.GetNode().Name(), "A_Regular_Explorer_0");
  EXPECT_EQ(first.GetNode().LocalScale().x, -1);
  // The holder keeps the order in which the differences were chosen, while the level itself lists
  // the same three by index.
  EXPECT_THAT(Indexes(first.originalDifferences), ElementsAre(2, 0, 5));
  EXPECT_THAT(Indexes(first.originalLevel->differences), ElementsAre(0, 2, 5));
  // Built while the player was still in the regular list.
  EXPECT_TRUE(first.originalDifferences[0]->GetRenderer().IsEnabled());
  EXPECT_FALSE(LevelAssetBundleMechanism::Instance->GetLevel("L"));
  EXPECT_EQ(Texture::TotalBytes(), textureBytes);
  // Built again inside the first explorer loop.
  Actions::OnLevelOverriden.Raise();
  EXPECT_TRUE(Play().alternativeDifferences[0]->GetRenderer().IsEnabled());

  // Level 12 belongs to the second loop: the mirroring is gone, and the choice begins 7, 3, 1 as
  // FindIndexes gives it for loop 2.
  UserData::ExplorerLevel.Set(12);
  Actions::OnLevelOverriden.Raise();
  const BasePrefabHolder& second = Play();
  EXPECT_EQ(second.GetNode().Name(), "B_Regular_Explorer_12");
  EXPECT_EQ(second.GetNode().LocalScale().x, 1);
  EXPECT_THAT(Indexes(second.originalDifferences), ElementsAre(7, 3, 1));
  EXPECT_TRUE(second.originalDifferences[0]->GetRenderer().IsEnabled());
}

TEST_F(LevelBuilding, GoesRoundListsSoShortThatALevelFollowsItself) {
  int closed = 0;
  for (const int length : {1, 2}) {
    timeline = {{{"", length}}};
    // One past the last regular level, since they count from 0, so play starts in the explorer
    // list.
    UserData::RegularLevel.Set(length);
    Restart();
    // Set back after the restart, so that bundles closed while the game went down are not counted.
    closed = 0;
    Actions::OnAssetBundleDeleted.Add([&](const std::string&) { ++closed; });
    for (int won = 0; won < 5; ++won) {
      Play();
      UserData::ExplorerLevel.Add(1);
      EXPECT_EQ(Status(), LevelStatus::Ready);
    }
    // A bundle that the next level is built from stays open.
    EXPECT_EQ(closed > 0, length == 2) << length;
  }
}

TEST_F(LevelBuilding, OpensTheNextBundleFirstAndEachOnceHoweverOftenItIsAskedFor) {
  // Both bundles are already on the device, so the order of the requests does not depend on
  // downloads.
  for (const char* id : {"A", "B"})
    ASSERT_TRUE(Files::Write(Strings::LocalPaths::LocalBundle(id), Zip(SampleBundle())));
  std::vector<std::string> requested;
  // Added before Start, so that the requests made during start-up are recorded too.
  Actions::OnAssetBundleOpenRequired.Add([&](const std::string& levelID) { requested.push_back(levelID); });
  Start();
  // Asks again for levels that are already on their way; this must not lead to a second request
  // for either.
  Actions::OnCalledToPrepareLevels.Raise();
  Play();
  EXPECT_THAT(requested, ElementsAre("B", "A"));
}

TEST_F(LevelBuilding, StartUpWaitsForTheCurrentAndTheNextLevelUnlessOneHasNoBundle) {
  const auto isChecked = [] { return LevelCreateMechanism::Instance->IsRequiredLevelsChecked(); };
  const auto isBuilt = [](const char* levelName) {
    return LevelCreateMechanism::Instance->GetLevelWithDifferenceInfoList(levelName) != nullptr;
  };
  Start();
  ASSERT_TRUE(app.StepUntil(isChecked));
  EXPECT_TRUE(isBuilt("A_Regular_Regular_0") && isBuilt("B_Regular_Regular_1"));

  // Both copies have to go, since either one would be enough to build the level.
  ASSERT_TRUE(Files::Delete(cloud / "baked" / (Strings::AwsPaths::AWSAndroidBundle() + "B")));
  ASSERT_TRUE(Files::Delete(Strings::LocalPaths::LocalBundle("B")));
  Restart();
  // Start-up must still finish although the next level can never be built; waiting for it would
  // hold the player up for good.
  ASSERT_TRUE(app.StepUntil(isChecked));
  EXPECT_TRUE(isBuilt("A_Regular_Regular_0"));
}

TEST_F(LevelBuilding, GivesBackTheTutorialLevelOnceItIsPassedEvenIfItNeverCameIntoPlay) {
  Start();
  ASSERT_TRUE(app.StepUntil([] { return LevelCreateMechanism::Instance->IsRequiredLevelsChecked(); }));
  // The tutorial level is built but was never played, so giving it back cannot depend on leaving
  // it through play.
  UserData::RegularLevel.Set(1);
  EXPECT_EQ(Play().GetNode().Name(), "B_Regular_Regular_1");
  EXPECT_FALSE(LevelCreateMechanism::Instance->loadedLevelsParent->Find("A_Regular_Regular_0"));
  EXPECT_FALSE(LevelAssetBundleMechanism::Instance->GetLevel("A"));
}

TEST_F(LevelBuilding, RecoversFromAResetOrALostFileAtAnyStepOfAnOpen) {
  Start();
  Play();
  // The measure for each round below: a higher count afterwards would mean that an abandoned build
  // left objects behind.
  const int objects = Object::Count();
  const std::string file = Strings::LocalPaths::LocalBundle("A");
  // Each round interrupts the work a frame later than the one before. With 0 frames both resets
  // and the loss of the file fall together, before any step is run.
  for (int frames = 0; frames < 6; ++frames) {
    Actions::OnLevelOverriden.Raise();
    app.Step(frames);
    Actions::OnLevelOverriden.Raise();
    app.Step(frames);
    ASSERT_TRUE(Files::Move(file, file + "~"));
    // Gives the opening time to run into the missing file before it is put back.
    app.Step(6);
    ASSERT_TRUE(Files::Move(file + "~", file));
    // The file is back, so the levels are asked for again after the attempt that may have failed
    // without it.
    Actions::OnCalledToPrepareLevels.Raise();
    Play();
    EXPECT_EQ(Object::Count(), objects);
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
