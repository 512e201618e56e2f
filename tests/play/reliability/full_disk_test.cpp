// Progress made while the device's storage is full.

#include <gtest/gtest.h>

#include "engine/base/fatal_error.h"
#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/small_file_system.h"

namespace Glimmet {
namespace {

constexpr char kNotSaved[] = "Your progress cannot be saved: the device's storage is full.";

/// A small disk with a player on it, one difference found on the level after the first.
class FullDisk : public testing::Test {
 protected:
  void SetUp() override {
    if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a small disk takes the superuser";
  }

  Player OnDisk() const { return Player({}, {.launch = {.dataFolder = disk / "data"}}); }

  Player StartedWithAFind() const {
    Player player = OnDisk();
    player.Do("step 1");
    Pexo::UserData::RegularLevel.Set(2);
    player.Do("until status MainMenu").Play().Find();
    return player;
  }

  SmallFileSystem disk{64 << 20};
};

TEST_F(FullDisk, KeepsProgressInTheReserveThenTellsThePlayerAndFailsTheQuit) {
  {
    Player player = StartedWithAFind();
    disk.Fill();
    // The pause saves at once.
    player.Find().Do("pause").Do("resume").Wait(0.5);
    EXPECT_FALSE(player.Sees(kNotSaved)) << "the reserve takes it";

    disk.Fill();
    player.Find().Do("pause").Do("resume").Wait(0.5);
    EXPECT_TRUE(player.Sees(kNotSaved));
    EXPECT_EQ(player.FoundCount(), 3);
    EXPECT_THROW(player.Restart(), FatalError);
  }

  disk.Empty();
  Player player = OnDisk();
  player.Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 2);
  EXPECT_FALSE(player.Sees(kNotSaved));
}

TEST_F(FullDisk, AStartAfterTheDiskFilledUpOpensTheStoreInTheReserve) {
  StartedWithAFind();

  disk.Fill();
  Player player = OnDisk();
  player.Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 1);
  player.Find().Do("pause").Do("resume").Wait(0.5);
  EXPECT_FALSE(player.Sees(kNotSaved));
  player.Restart().Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 2);
}

}  // namespace
}  // namespace Glimmet
