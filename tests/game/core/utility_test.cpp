/*
 * Checks the general helpers one by one: number texts and rounding, random indexes, world scale,
 * and text and record files. The tests that need a clock, nodes or a data folder create a TestApp,
 * and the file tests keep to its data folder.
 */
#include "game/core/system/utility.h"

#include <set>

#include <gmock/gmock.h>

#include "game/levels/model/level_difficulty.h"
#include "support/test_app.h"

namespace Glimmet::Pexo {
namespace {

TEST(Utility, ShortensAndRoundsNumbers) {
  // Thousands keep one decimal, millions two and billions three. The unit is chosen before
  // rounding, so 999,999 gives 1000K and not 1M. INT32_MIN has no positive counterpart in an int,
  // so its sign cannot simply be flipped in that type.
  const std::pair<int, std::string_view> texts[] = {{-999, "-999"},     {1000, "1K"},         {-1550, "-1.6K"},
                                                    {999'999, "1000K"}, {2'254'000, "2.25M"}, {INT32_MIN, "-2.147B"}};
  for (const auto& [number, text] : texts) EXPECT_EQ(Utility::FormatBigNumbers(number), text);
  EXPECT_EQ(Utility::GetSingleDigitFloat(0.25f), 0.2f);
  // Halves go to the even neighbour: 2.5 tens become 2 and 3.5 become 4, as 0.25 became 0.2 above.
  EXPECT_EQ(Utility::GetNearestTen(25), 20);
  EXPECT_EQ(Utility::GetNearestTen(35), 40);
  EXPECT_EQ(Utility::GetNearestFive(-13), -15);
}

TEST(Utility, DrawsEveryIndexButTheCurrentOneOnAFrozenClock) {
  TestApp app;
  std::set<int> drawn;
  // The upper bound is exclusive and the current index 3 is left out. The clock stands still, so a
  // generator seeded from it on each call would repeat one index.
  for (int i = 0; i < 100; ++i) drawn.insert(Utility::GetUniqueRandomIndex(3, 2, 6));
  EXPECT_THAT(drawn, testing::ElementsAre(2, 4, 5));
  // A range of a single index gives the current one back.
  EXPECT_EQ(Utility::GetUniqueRandomIndex(3, 5, 6), 3);
}

TEST(Utility, SetsAWorldScaleUnderAMirroredParent) {
  TestApp app;
  Node& parent = Node::Create("Parent");
  parent.SetLocalScale({-2, 1, 1});
  Node& child = parent.AddChild("Child");
  Utility::SetGlobalScale(child, Vec3(3));
  // The parent's x scale is -2, so the child needs 3 / -2 = -1.5 to reach 3 in the world.
  EXPECT_EQ(child.LocalScale(), Vec3(-1.5f, 3, 3));
}

TEST(Utility, TextFilesKeepCharactersThatStraddleABlock) {
  TestApp app;
  const Files::Path file = app.DataFolder() / "text";
  // In UTF-16 the letters take 4094 bytes, so the four bytes of the emoji lie across the 4096
  // mark. With the two of the last letter that makes 4100.
  const std::string text = std::string(2047, 'a') + "😀é";
  const Task<> written = Utility::WriteTextAsync(file, text);
  ASSERT_TRUE(app.StepUntil([&] { return written.Succeeded(); }));
  EXPECT_EQ(Files::Size(file), 4100u);

  const Task<std::string> read = Utility::ReadTextAsync(file);
  const Task<std::string> missing = Utility::ReadTextAsync(app.DataFolder() / "missing");
  app.Step();
  EXPECT_EQ(read.Result(), text);
  EXPECT_TRUE(missing.IsFaulted());
}

TEST(Utility, RecordFilesRoundTripAndFailLoudly) {
  TestApp app;
  const Files::Path folder = app.DataFolder() / "a/b";
  // The nested folder does not exist yet, so saving has to create it.
  Utility::SaveToFile(LevelDifficulty{.hard_interval = 5}, folder / "record", folder);
  EXPECT_EQ(Utility::ReadFromPersistentPath<LevelDifficulty>(folder / "record", folder).hard_interval, 5);
  EXPECT_THROW(Utility::ReadFromPersistentPath<LevelDifficulty>(folder / "other", folder), std::runtime_error);
  // The target is the folder itself, which cannot be written as a file.
  EXPECT_THROW(Utility::SaveToFile(LevelDifficulty(), folder, folder), std::runtime_error);
}

}  // namespace
}  // namespace Glimmet::Pexo
