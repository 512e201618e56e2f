// Progress made while the device's storage is full.

#include <gtest/gtest.h>

#include "engine/base/fatal_error.h"
#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/small_file_system.h"

namespace Glimmet {
namespace {

constexpr char kNotSaved[] = "Your progress cannot be saved: the device's storage is full.";

Player OnDisk(const SmallFileSystem& disk) {
  return Player({}, {.launch = {.dataFolder = disk / "data"}});
}

TEST(FullDisk, KeepsProgressInTheReserveThenTellsThePlayerAndFailsTheQuit) {
  SmallFileSystem disk(64 << 20);
  if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a small disk takes the superuser";
  {
    Player player = OnDisk(disk);
    player.Do("step 1");
    Pexo::UserData::RegularLevel.Set(2);
    player.Do("until status MainMenu").Play().Find();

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
  Player player = OnDisk(disk);
  player.Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 2);
  EXPECT_FALSE(player.Sees(kNotSaved));
}

TEST(FullDisk, AStartAfterTheDiskFilledUpOpensTheStoreInTheReserve) {
  SmallFileSystem disk(64 << 20);
  if (!disk.IsMounted()) GTEST_SKIP() << "Mounting a small disk takes the superuser";
  {
    Player player = OnDisk(disk);
    player.Do("step 1");
    Pexo::UserData::RegularLevel.Set(2);
    player.Do("until status MainMenu").Play().Find();
  }

  disk.Fill();
  Player player = OnDisk(disk);
  player.Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 1);
  player.Find().Do("pause").Do("resume").Wait(0.5);
  EXPECT_FALSE(player.Sees(kNotSaved));
  player.Restart().Do("until status MainMenu").Play();
  EXPECT_EQ(player.FoundCount(), 2);
}

}  // namespace
}  // namespace Glimmet
