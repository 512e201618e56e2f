/*
 * Checks how memory sizes and frame rates are worked out for the admin overlays, and what a longer
 * session uploads. The first two tests call the formatting and sampling code directly, with no
 * player. The others let a simulated player go past five minutes and then look for the performance
 * file in the uploads folder under the persistent folder.
 */
#include "admin/game/status_overlays.h"

#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "play/player.h"

namespace Glimmet::Pexo {
namespace {

using testing::HasSubstr;

// A decimal of zero is dropped: 1075 / 1024 is 1.0498, which rounds to 1.0 and reads 1KB, while
// 1127 / 1024 is 1.1006 and reads 1.1KB. A negative size keeps its sign. INT64_MAX stays in TB, as
// 2^63 / 2^40 = 8388608.
TEST(MemoryInfo, WritesSizesWithOneDecimalAndTheirUnit) {
  const std::vector<std::pair<int64_t, std::string>> cases = {{0, "0B"},
                                                              {1, "1B"},
                                                              {1023, "1023B"},
                                                              {1024, "1KB"},
                                                              {1536, "1.5KB"},
                                                              {1075, "1KB"},
                                                              {1127, "1.1KB"},
                                                              {-2048, "-2KB"},
                                                              {1'073'741'824, "1GB"},
                                                              {INT64_MAX, "8388608TB"},
                                                              {1'048'576 * 3, "3MB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(MemoryInfo::BytesToString(bytes), text) << bytes;
}

TEST(ShowInfo, CapsTheFrameRateAndCountsOnlyNormalSpeed) {
  // A frame time of zero gives the cap as well, not a division by zero.
  EXPECT_EQ(ShownFps(0), 60);
  EXPECT_EQ(ShownFps(1.0f / 120), 60);
  ShowInfo info;
  for (int i = 0; i < 2000; ++i) info.SampleFrame(0.04f, 1);
  // A time slightly under 0.04 s gives slightly more than 25 frames, which is shown rounded up as
  // 26.
  EXPECT_EQ(ShownFps(info.deltaTime), 26) << "the smoothed time rests just below 0.04 s in single precision";
  const int sampled = info.fpsSaveCount;
  info.SampleFrame(0.04f, 2);
  EXPECT_EQ(info.fpsSaveCount, sampled);
  EXPECT_GT(info.minus30fpsCount, sampled - 20) << "all but the first frames, while the smoothing settles";
}

TEST(ShowInfo, ATestersFiveMinutesOfPlayReachTheBucketOnce) {
  Player player = Player::AtLevel(3, {"app.version=1.2.3"});
  // 305 seconds pass the 300 of the five minutes, and the extra steps leave the upload time to
  // finish.
  player.Wait(305).Do("step 5");
  const std::string name = ShowInfo::PerformanceFileName();
  const auto uploaded = Files::Read(Folders::Persistent() / "uploads/admin/performanceinfo" / name);
  ASSERT_TRUE(uploaded.has_value());
  EXPECT_THAT(*uploaded, HasSubstr("Average FPS: "));
  EXPECT_THAT(*uploaded, HasSubstr("| Session Count This Version: 1 | Max Memory: "));
  EXPECT_EQ(std::ranges::count(*uploaded, '\n'), 1);
}

TEST(ShowInfo, TheFirstSessionOfAVersionKeepsWhatTheBucketHeld) {
  Player player({"app.version=1.2.3"});
  const auto cloudFile = Folders::Persistent() / "uploads/admin/performanceinfo" / ShowInfo::PerformanceFileName();
  // The earlier line has to be in place before the wait, since the upload must add to it and not
  // replace it.
  ASSERT_TRUE(Files::Write(cloudFile, "Average FPS: 31.00, | from an earlier install\n"));
  player.Wait(305).Do("step 5");
  const auto uploaded = Files::Read(cloudFile);
  ASSERT_TRUE(uploaded.has_value());
  EXPECT_THAT(*uploaded, testing::StartsWith("Average FPS: 31.00, | from an earlier install\nAverage FPS: "));
  EXPECT_EQ(std::ranges::count(*uploaded, '\n'), 2);
}

TEST(ShowInfo, AnOrdinaryPlayerUploadsNothing) {
  Player player = Player::AtLevel(3);
  player.Wait(305);
  EXPECT_FALSE(
      Files::Exists(Folders::Persistent() / "uploads/admin/performanceinfo" / ShowInfo::PerformanceFileName()));
}

}  // namespace
}  // namespace Glimmet::Pexo
