// Progress made while the device's storage is full.

#include <gtest/gtest.h>

#include "engine/base/fatal_error.h"
#include "engine/net/url_opener.h"
#include "engine/store/store.h"
#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

// Plays on a small mounted disk that the tests fill up, to see what is saved, what the player is
// told and what is lost. The first save on a full disk still succeeds from a reserve; once the
// disk is filled again, saving fails and the notice appears. Players made by OnDisk share one data
// folder, so a later one finds what an earlier one saved.
constexpr char kNotSaved[] = "Your progress cannot be saved: the device's storage is full.";

/// A small disk with a player on it, one difference found on the level after the first.
class FullDisk : public testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running.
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

  // 64 << 20 bytes are 64 MiB. As a member of the fixture, the disk outlives the players that the
  // tests create on it.
  SmallFileSystem disk{64 << 20};
};

TEST_F(FullDisk, KeepsProgressInTheReserveThenTellsThePlayerAndFailsTheQuit) {
  {
    Player player = StartedWithAFind();
    disk.Fill();
    // The pause saves at once.
    player.Find().Do("pause").Do("resume").Wait(0.5);
    EXPECT_FALSE(player.Sees(kNotSaved)) << "the reserve takes it";

    // Takes the room that the reserve had given, so the next save has nowhere to go.
    disk.Fill();
    player.Find().Do("pause").Do("resume").Wait(0.5);
    EXPECT_TRUE(player.Sees(kNotSaved));
    EXPECT_EQ(player.FoundCount(), 3);
    // The restart has to save first and cannot, so it throws instead of dropping the third find
    // silently.
    EXPECT_THROW(player.Restart(), FatalError);
  }

  disk.Empty();
  Player player = OnDisk();
  player.Do("until status MainMenu").Play();
  // Three were found, but only the two saved before the second fill come back.
  EXPECT_EQ(player.FoundCount(), 2);
  EXPECT_FALSE(player.Sees(kNotSaved));
}

TEST_F(FullDisk, AStartAfterTheDiskFilledUpOpensTheStoreInTheReserve) {
  // The returned player is a temporary that is gone at the end of this line, so its run is over
  // before the disk fills.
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

TEST_F(FullDisk, ARedirectPaymentThatCannotBeKeptOpensNoPage) {
  const TempFolder payments;
  Player player({"device.region=RU", "backend.geolocation.country=RU", "payments.shop_id=506751",
                 "payments.secret_key=test_key", "payments.folder=" + payments.Path().string(),
                 R"(backend.remote_config.PEXO_no_ads={"buttonLevel":3,"popupLevel":-1,"dependency":0})"},
                {.launch = {.dataFolder = disk / "data"}});
  player.Do("step 1");
  // The settings above show the no-ads button from level 3.
  Pexo::UserData::RegularLevel.Set(3);
  player.Do("until status MainMenu").Wait(1);
  // Past the reserve.
  disk.Fill();
  player.Do("pause").Do("resume").Wait(0.5);
  disk.Fill();
  player.Press("NoAds").Press("Buy").Wait(1);
  // A payment that could not be recorded must not begin: the buyer might pay and the game would
  // not know to wait for it.
  EXPECT_TRUE(UrlOpener::Opened().empty());
  EXPECT_TRUE(player.IsOffered("Buy"));
  EXPECT_TRUE(player.Sees(kNotSaved));
  // The default stands in for a missing key, so no entry and an empty list both pass.
  EXPECT_EQ(Store::GetString("OSK.Pending.Purchases", "[]"), "[]");
}

}  // namespace
}  // namespace Glimmet
