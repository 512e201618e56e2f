/*
 * Checks the way of a level from a scene's text to its packed bundle. Scenes are built with a
 * small kit into drawings, differences are picked from a drawing, and the resulting puzzle is
 * checked for fairness; levels are then baked from a list. Most refusals are tables of input and
 * expected reason. Squares gives a valid puzzle that tests spoil or encode.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"
#include "bake/levels/bundle/bundle.h"
#include "bake/levels/bundle/checks.h"
#include "bake/levels/drawing/contours.h"
#include "bake/levels/level_jobs.h"
#include "bake/levels/script/scene.h"
#include "support/temp_folder.h"

namespace Glimmet::Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The tests depend on these names: 🥕 is in no family here, and `shelf` is taken, so a scene cannot
// define it again.
constexpr const char* kKit = R"(
let p1=#e04040 p2=#f0c030 p3=#30a0a0 p4=#f08030 p5=#3060d0 p6=#803090
family fruit 70 tint : 🍎 🍌
prop flag c=any
  path c 0 0 0 -90 60 -65 12 -45 12 0
piece shelf w=1500
  rect -w/2 0 w 12 #804020
  row -w/2 w/2 0 : $
)";

// Six shelves, 170 apart, with nine props each: 54 props in several sizes, spread over the
// picture, to pick differences from.
constexpr const char* kScene = R"(
tags FOOD
rect 0 0 1650 1100 #f4f0e8
for j 6 do shelf 825 150+j*170 : flag 🍎 flag*1.2 🍌 flag*0.7 🍎 flag 🍌*1.4 flag<
)";

class Levels : public testing::Test {
 protected:
  Levels() { WriteFile(folder / "levels/kit/test.kit", kKit); }

  Scene Build(std::string_view text) {
    WriteFile(folder / "a.scene", text);
    return BuildScene(folder / "a.scene", Kit::Load(folder / "levels/kit"));
  }

  // Runs all jobs of the list in this thread and merges their outputs. An error may come from
  // reading the list or from a job; both leave through here.
  Outputs Bake(std::string_view list) {
    WriteFile(folder / "levels/list.txt", list);
    Jobs jobs;
    AddLevelJobs(folder / "", jobs);
    Outputs outputs;
    for (const Job& job : jobs) outputs.merge(job.run());
    return outputs;
  }

  TempFolder folder;
};

Picture Filled(int width, int height, Pixel color) {
  Picture picture(width, height);
  std::ranges::fill(picture.pixels, color);
  return picture;
}

/// Twenty black squares on a red picture.
Puzzle Squares() {
  Puzzle puzzle{Filled(kPictureWidth, kPictureHeight, {200, 80, 60, 255}), {}};
  for (int i = 0; i < kDifferencesPerLevel; ++i) {
    // Five to a row, 200 apart: number 7 lies at column 2, row 1, so at (500, 300). A ring of
    // radius 50 holds the 40 pixel square, whose corners are about 28 from the centre, and stays
    // clear of its neighbours.
    Difference square{.patch = Filled(40, 40, {0, 0, 0, 255}), .place = {100 + i % 5 * 200, 100 + i / 5 * 200}};
    square.outline = RoundedRectangle(square.PatchBox(), 0);
    square.ringCenter = square.PatchBox().Center();
    square.ringRadius = 50;
    puzzle.differences.push_back(square);
  }
  return puzzle;
}

// Widens the patch from 40 to 120 pixels. The added part differs from the red picture by only 2 in
// each channel, too little to see, but it is opaque, so the check has to look at the transparency
// and not at the visible change.
void AddFaintHalo(Difference& square) {
  Picture wider = Filled(120, 40, {202, 82, 62, 255});
  for (int y = 0; y < wider.height; ++y) std::fill_n(&wider.At(0, y), square.patch.width, square.patch.At(0, y));
  square.patch = wider;
}

TEST_F(Levels, MalformedScenesNameTheirLineAndReason) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"sofa 1 2", "a.scene:1: unknown piece 'sofa'"},
      {"\nshelf 1 2 tall=3", "a.scene:2: 'shelf' has no option 'tall'"},
      {"for i 2\n  disc 0 0 j p1", "a.scene:2: unknown name 'j'"},
      {"disc 0 0 p1 p1", "a colour stands where a number is needed"},
      {"disc 0 0 1/0 p1", "divides by zero"},
      {"disc 0 0 (1+ p1", "cannot read '(1+'"},
      {"rect 0 0 5", "'rect' needs more arguments"},
      {"put 🥕 1 2", "neither a piece nor in a family"},
      {"at 0 0\n     flag", "a.scene:2: indent"},
      {"piece loop\n  loop\nloop", "'loop' uses itself"},
      {"piece shelf", "already defined at"}};
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT([&] { Build(text); }, ThrowsMessage<BakeError>(HasSubstr(reason))) << text;
  }
}

TEST_F(Levels, PropsStandOnTheirShelfAndShrinkToFitIt) {
  const Drawing drawing = Build("shelf 400 300 w=200 : 🍎 flag 🍌^30 🍎").drawing;
  ASSERT_EQ(drawing.things.size(), 4);
  // The shelf is 200 wide around x 400, so it runs from 300 to 500. Each prop must begin to the
  // right of the one before it, and the last must end before 500.
  double left = 300;
  for (const Thing& thing : drawing.things) {
    // The last shape of a thing serves as its body; its lower edge has to rest on the shelf's y of
    // 300.
    const Box body = drawing.ShapesOf(thing).back().Bounds();
    EXPECT_NEAR(body.max.y, 300, 0.01);
    EXPECT_GT(body.min.x, left);
    left = body.max.x;
  }
  EXPECT_LT(left, 500);
}

TEST_F(Levels, TheFirstDifferencesCoverThePictureAndGetSubtlerDownTheList) {
  const Drawing drawing = Build(kScene).drawing;
  const auto changedByFirstSix = [&](const Challenge& challenge) {
    // The fixed seed makes the choice the same in every run, so the limits below cannot fail by
    // chance.
    const Puzzle puzzle = PickDifferences(drawing, challenge, "seed");
    EXPECT_NO_THROW(CheckPuzzle(puzzle, "level"));
    Picture other = puzzle.picture;
    Box spread;
    // Only the first six are applied in both calls, so the two results compare the size of the
    // changes and not their number.
    for (const Difference& difference : std::span(puzzle.differences).first(6)) {
      ApplyPatch(other, difference);
      spread.Add(difference.ringCenter);
    }
    EXPECT_GT(spread.Width(), kPictureWidth / 2);
    EXPECT_GT(spread.Height(), kPictureHeight / 2);
    return VisiblePixels(puzzle.picture, other);
  };
  // The first six must change over 1.3 times as many visible pixels when 6 are played as when 15
  // are.
  EXPECT_GT(changedByFirstSix({.playedCount = 6}), 1.3 * changedByFirstSix({.playedCount = 15}));
}

TEST_F(Levels, WhatIsHalfCoveredOrOnlyFinelyPatternedNeverDiffers) {
  const auto differencesIn = [&](std::string_view things) {
    const Scene scene = Build(fmt::format("rect 0 0 1650 1100 #808080\n{}", things));
    return PickDifferences(scene.drawing, {.playedCount = 15}, "seed").differences.size();
  };
  // The control: the same square with nothing in front of it does give a difference.
  EXPECT_EQ(differencesIn("? rect 400 400 60 60 #000000"), 1);
  // The strip starts at x 430 and hides the right half of the square, which spans 400 to 460.
  EXPECT_EQ(differencesIn("? rect 400 400 60 60 #000000\nrect 430 0 99 1100 p1"), 0);
  // The 24 stripes, each 2 wide, make a block of 48 by 48 that is large enough but has only a fine
  // pattern.
  EXPECT_EQ(differencesIn("? for i 24 do rect 400+i*2 400 2 48 pick(i,#000000,#ffffff)"), 0);
}

TEST_F(Levels, UnfairDifferencesAreRefusedByName) {
  // The 160 pixels come from a patch 4 columns wider than its outline, times 40 rows. In the last
  // case the box of difference 3 begins at x 700 and grows by 170 to 530, which reaches into
  // difference 2, at 500 to 540.
  const std::vector<std::pair<std::function<void(Difference&)>, std::string>> cases{
      {[](Difference& d) { d.patch = Filled(20, 20, {0, 0, 0, 255}); }, "it is hard to see"},
      {[](Difference& d) { d.patch = Filled(40, 40, {90, 145, 60, 255}); }, "it is hard to see"},  // Green on red.
      {[](Difference& d) { d.patch = Filled(44, 40, {0, 0, 0, 255}); }, "it shows in 160 pixels outside its outline"},
      {[](Difference& d) { d.ringRadius = 15; }, "it shows in"},
      {[](Difference& d) { d.ringRadius = 1e6; }, "its ring is larger than the picture"},
      {[](Difference& d) { d.outline.front().x = -1e5; }, "its outline leaves the picture"},
      {[](Difference& d) { d.place.x += 0.5; }, "its place must be a whole pixel"},
      {AddFaintHalo, "its patch must be fully transparent"},
      {[](Difference& d) { d.place.x = 1640; }, "its patch leaves the picture"},
      {[](Difference& d) { d.outline = RoundedRectangle(d.PatchBox().Grown(170), 0); }, "it overlaps difference 2"}};
  // The unspoilt puzzle passes, so each refusal below is due to its one change.
  EXPECT_NO_THROW(CheckPuzzle(Squares(), "level"));
  for (const auto& [spoil, reason] : cases) {
    // A fresh puzzle for each case, so the changes do not add up.
    Puzzle puzzle = Squares();
    spoil(puzzle.differences[3]);
    EXPECT_THAT([&] { CheckPuzzle(puzzle, "level"); },
                ThrowsMessage<BakeError>(HasSubstr("level: difference 3: " + reason)));
  }
}

TEST_F(Levels, ScenesAndPaintedLevelsBakeToTheirKeysAndAlwaysAlike) {
  WriteFile(folder / "levels/scenes/scene.scene", kScene);
  // A painted level is a folder with the files of a bundle, so an encoded puzzle can stand in for
  // one drawn by hand.
  for (const auto& [name, bytes] : EncodeBundle(Squares(), {"ART"}))
    WriteFile(folder / "levels/painted/paint" / name, bytes);

  const Outputs outputs = Bake("paint 6\nscene 9\n");
  // A second bake from the same files must give the same bytes, also for the differences picked
  // from the scene.
  EXPECT_TRUE(outputs == Bake("paint 6\nscene 9\n"));
  const std::string packed = PackLevel(folder / "levels/painted/paint");
  // Zip files begin with "PK".
  EXPECT_TRUE(packed.starts_with("PK"));
  for (const char* prefix : {"bucket/production/levels/bundles/android/", "bucket/admin/test/levels/bundles/ios/",
                             "assets/streaming/bufferLevelsV2/android/"}) {
    // Each platform and environment gets the same bytes as packing the folder directly; for the
    // scene only the keys are checked.
    EXPECT_TRUE(outputs.at(fmt::format("{}paint", prefix)) == packed);
    EXPECT_TRUE(outputs.contains(fmt::format("{}scene", prefix)));
  }
  EXPECT_THAT(outputs.at("bucket/production/levellists/regularLevelList_dev.json"),
              HasSubstr(R"({"levelID":"scene","differenceCount":9,"reverseImage":false,"indexes":[]})"));
}

TEST_F(Levels, MalformedListsAndFoldersAreRefused) {
  // Each level here is broken in one way: a scene without props, a picture outside its folder,
  // JSON that is cut short, and an unknown tag. The cases with "empty" also show that the list's
  // own mistakes are found before the scene's.
  WriteFile(folder / "levels/scenes/empty.scene", "tags FOOD\nrect 0 0 1650 1100 p1");
  WriteFile(folder / "levels/painted/loose/level.json", R"({"picture":"../a.png","differences":[]})");
  WriteFile(folder / "levels/painted/short/level.json", "{");
  for (const auto& [name, bytes] : EncodeBundle(Squares(), {"SOUP"}))
    WriteFile(folder / "levels/painted/soupy" / name, bytes);
  const std::vector<std::pair<std::string, std::string>> cases{
      {"ab_cd 6", "list.txt:1: an id is five"},
      {"empty 21", "from 1 to 20"},
      {"empty 6\nempty 7", "list.txt:2: empty is listed twice"},
      {"ghost 6", "ghost.scene"},
      {"empty 6", "0 props"},
      {"loose 6", "must lie beside it"},
      {"short 6", "level.json"},
      {"soupy 6", "unknown tag 'SOUP'"}};
  for (const auto& [list, reason] : cases) {
    EXPECT_THAT([&] { Bake(list); }, ThrowsMessage<BakeError>(HasSubstr(reason))) << list;
  }
}

}  // namespace
}  // namespace Glimmet::Bake
