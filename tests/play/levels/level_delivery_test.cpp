/*
 * Checks how level lists and level bundles reach the device and what is played when they fail to.
 * Tests set the player's position in the regular list, let the game start, and compare the bundle
 * files on the device with the ids that the list names. Positions count from 0, so level 11 is
 * position 10. Faults are made in three places: in the network, in the local server's answers, and
 * in files written over a bundle or a served list. Most tests end by playing, since a delivered
 * level must also open.
 */
#include <gmock/gmock.h>

#include "engine/assets/folders.h"
#include "engine/base/system/files.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "play/player.h"
#include "play/reliability/solver.h"

namespace Glimmet::Pexo {
namespace {

using Backend::Fault;
using Backend::LocalBackend;

/// The ids of the regular list from position `first` up to but not including `end`.
std::set<std::string> Levels(int first, int end) {
  std::set<std::string> ids;
  for (int i = first; i < end; ++i) ids.insert(LevelListMechanism::Instance->GetCustomLevelID(GameMode::Regular, i));
  return ids;
}

std::set<std::string> BundlesOnDevice() {
  std::set<std::string> ids;
  // A bundle's file is named after its level id, so the name without its extension is the id.
  for (const Files::Path& file : Files::List(Strings::LocalPaths::localBundles())) ids.insert(file.stem());
  return ids;
}

// Position 9 is the last of the ten built-in levels, so even there play needs no download. The
// network goes off before the first step, so that nothing can be fetched earlier.
TEST(LevelDelivery, AFirstRunWithoutANetworkPlaysTheBuiltInLevels) {
  for (const char* platform : {"app.platform=Android", "app.platform=IOS"}) {
    Player player({platform});
    player.Do("network off").Do("step 1");
    UserData::RegularLevel.Set(9);
    player.Do("until status MainMenu");
    EXPECT_EQ(BundlesOnDevice(), Levels(0, 10)) << platform;
    EXPECT_EQ(player.Play().Find().FoundCount(), 1);
  }
}

TEST(LevelDelivery, TheNextTenAreFetchedAndACorruptBundleIsReplaced) {
  Player player = Player::BeforeLevel(11);
  EXPECT_EQ(BundlesOnDevice(), Levels(10, 20));

  const std::string id = *Levels(10, 11).begin();
  // The file begins with the two letters that open a zip archive, so looking at those alone would
  // not show the damage.
  ASSERT_TRUE(Files::Write(Strings::LocalPaths::LocalBundle(id), "PK and then nothing"));
  player.Restart().Do("until status MainMenu").Play().Find();
  EXPECT_EQ(player.State().level->id, id);
}

TEST(LevelDelivery, PressingLoadingAsksAgainForALevelThatWasGivenUp) {
  Player player;
  Backend::WebServer& server = player.Host().GetBackend().Server();
  // Set before the first step, so that the first attempt at these levels fails and the game gives
  // them up.
  server.SetFault(LocalBackend::kCdnRoute, Fault::Status(500));
  player.Do("step 1");
  UserData::RegularLevel.Set(10);
  player.Do("until status MainMenu").Wait(2);

  for (const Fault& fault : {Fault::Status(404), Fault::HalfBody(), Fault::Garbled()}) {
    server.SetFault(LocalBackend::kCdnRoute, fault);
    const int before = UserData::GetAWSLevelDownloadCounter()[DownloadCounter::kStarted];
    // Pressing the button is what starts the ten downloads again; the popup is closed so that the
    // next round can press it once more.
    player.Press("RegularPlay").Wait(2).Press("PopupClose");
    EXPECT_EQ(UserData::GetAWSLevelDownloadCounter()[DownloadCounter::kStarted] - before, 10);
    // An error status, a body cut in half and a garbled one must all leave no file, or a broken
    // bundle would pass for a delivered one.
    EXPECT_THAT(BundlesOnDevice(), testing::IsEmpty());
  }

  server.SetFault(LocalBackend::kCdnRoute, {});
  // The server works again, but waiting alone brings nothing: the levels stay given up until the
  // button is pressed.
  EXPECT_TRUE(player.Wait(5).Sees("Loading…"));
  player.Press("RegularPlay").Wait(2);
  EXPECT_EQ(BundlesOnDevice(), Levels(10, 20));
  EXPECT_EQ(player.Play().Find().FoundCount(), 1);
}

TEST(LevelDelivery, AListWhoseIdCannotNameAFileIsRefusedAndPlayGoesOn) {
  Player player = Player::AtLevel(11);
  const std::string next = *Levels(11, 12).begin();
  const Files::Path served =
      Folders::Persistent() / "uploads" / LevelListMechanism::GetLevelListAWSPath(GameMode::Regular);
  // The first id leads out of the bundle folder, and the second is longer than common file systems
  // allow for a name.
  for (const std::string& id : {std::string("../x"), std::string(5000, 'a')}) {
    // A copy, so that the changed entry goes to the served file and the list in use stays as it
    // was.
    LevelList list = *LevelListMechanism::Instance->GetLevelList(GameMode::Regular, 0);
    list.levels[11].levelID = id;
    ASSERT_TRUE(Files::Write(served, list.ToDocument()));
    // A list that is downloaded at a start is used from the next one on.
    player.Restart().Do("until status MainMenu").Wait(2).Restart().Do("until status MainMenu");
    // The refused list must leave the old one in force, so position 11 still gives the id read at
    // the beginning.
    EXPECT_TRUE(*Levels(11, 12).begin() == next) << "with an id of " << id.size() << " characters";
  }
  player.Play().Win();
  Solver(player).ReachLevel();
  EXPECT_EQ(player.State().level->id, next);
  EXPECT_EQ(player.Find().FoundCount(), 1);
}

TEST(LevelDelivery, AListOfAHundredThousandLevelsIsReadAndPlayedThrough) {
  constexpr int kEntries = 100'000;
  constexpr int kReached = 76'543;
  Player player =
      Player::BeforeLevel(2, {R"(backend.remote_config.PEXO_regular_level_timeline={)"
                              R"("regularLevelTimeline":[{"activationDate":"2020-01-01","levelCount":0}]})"});
  // Copied, because the list it comes from is replaced by the long one and its entries are still
  // needed for the last comparison.
  const std::vector<LevelInfo> shipped = LevelListMechanism::Instance->RegularLevelList().levels;
  std::string document = R"({"levels":[)";
  for (int i = 0; i < kEntries; ++i) {
    // The long list repeats the shipped entries in turn, so every id has a real bundle. With 100
    // shipped levels, position 76543 would hold entry 43.
    const LevelInfo& entry = shipped[i % shipped.size()];
    // The doubled braces print as single ones, and the comma goes before each entry except the
    // first.
    document += fmt::format(R"({}{{"levelID":"{}","differenceCount":{}}})", i > 0 ? "," : "", entry.levelID,
                            entry.differenceCount);
  }
  document += "]}";
  // Written both to the device's copy and to the served file, so that a download cannot bring the
  // short list back.
  for (const Files::Path& file :
       {Files::Path(Strings::LocalPaths::localLevelLists()) / "regularLevelList.json",
        Folders::Persistent() / "uploads" / LevelListMechanism::GetLevelListAWSPath(GameMode::Regular)}) {
    ASSERT_TRUE(Files::Write(file, document));
  }
  UserData::RegularLevel.Set(kReached);

  player.Restart().Do("until status MainMenu");
  EXPECT_EQ(LevelListMechanism::Instance->RegularLevelList().Count(), kEntries);
  player.Play().Find();
  EXPECT_EQ(player.State().level->id, shipped[kReached % shipped.size()].levelID);
  EXPECT_EQ(player.FoundCount(), 1);
}

// Twelve levels are released from 2020 and sixteen from 2040. After level 12 is won, position 12
// is not released yet, so play goes to explorer position 0. With the clock in February 2040 the
// side button leads back to regular position 12.
TEST(LevelDelivery, PlayCrossesIntoTheExplorerListAndBackWhenLevelsAreReleased) {
  Player player = Player::AtLevel(12, {R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[)"
                                       R"({"activationDate":"2020-01-01","levelCount":12},)"
                                       R"({"activationDate":"2040-01-01","levelCount":16}]})"});
  for (const auto& pointer :
       {UserData::IsExplorerPlayTutorialShown, UserData::IsRegularPlayTutorialShown,
        UserData::IsExplorerLevelButtonTutorialShown, UserData::IsRegularLevelButtonTutorialShown}) {
    pointer.Set(true);
  }
  player.Win().Restart().Do("until status MainMenu").Play().Find();
  EXPECT_EQ(player.State().level->name, *Levels(0, 1).begin() + "_Regular_Explorer_0");

  player.Restart().Do("until status MainMenu");
  player.Host().clock.SetUtcTicks(DateTime(2040, 2, 1).Ticks());
  player.Press("SideRegularLevel").Press("LetsGo").Wait(2).Play();
  EXPECT_EQ(player.State().level->name, *Levels(12, 13).begin() + "_Regular_Regular_12");
  // The find made in the explorer level must not be carried over into this one.
  EXPECT_EQ(player.FoundCount(), 0);
}

TEST(LevelDelivery, ALevelRefreshDuringTheChangeToPlayWaitsForItAndLeadsBackToTheMenu) {
  // Through the whole change of screen: before the level is placed, and while the play screen comes in.
  for (int frames = 1;; frames += 6) {
    Player player = Player::BeforeLevel(3);
    player.Press("RegularPlay").Do(fmt::format("step {}", frames));
    if (player.State().status != "Transition") break;
    Actions::OnLevelOverriden.Raise();
    // The refresh must not break the change under way: the game has to come back to the menu by
    // itself, and the level must then open and accept a find.
    player.Do("until status MainMenu").Play().Find();
    EXPECT_EQ(player.FoundCount(), 1) << "after " << frames << " frames";
  }
}

}  // namespace
}  // namespace Glimmet::Pexo
