/*
 * Checks that a restart within one process keeps the store, moves the clock on by the time given
 * and begins a new frame count.
 */
#include <gtest/gtest.h>

#include "engine/base/time/date_time.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "play/player.h"

namespace Glimmet {
namespace {

TEST(Launch, TheGameRestartsInOneProcessWithItsStoreAndALaterClock) {
  Player player;
  player.Do("put Mark 7").Wait(1);
  const DateTime before = DateTime::UtcNow();
  player.Restart(3600).Wait(0.5);
  EXPECT_EQ(Store::GetInt("Mark"), 7);
  // Half a second makes 30 frames, so the frames of the first run are not counted in.
  EXPECT_EQ(Time::FrameCount(), 30);
  EXPECT_NEAR((DateTime::UtcNow() - before).TotalSeconds(), 3600.5, 0.01);
}

}  // namespace
}  // namespace Glimmet
