// One player on several devices: data folders of their own, one cloud of saved games.

#include <gmock/gmock.h>

#include "engine/base/system/files.h"
#include "engine/base/time/time_span.h"
#include "engine/store/store.h"
#include "framework/core/user/user_data.h"
#include "framework/core/user/user_identification.h"
#include "framework/device/cloud/user_data_synchronizer.h"
#include "game/core/data/user_data.h"
#include "play/player.h"
#include "support/sdk_log.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

using Pexo::UserData;
using Vorn::Ostrel::UserIdentification;
using Vorn::Ostrel::Tools::Cloud::UserDataSynchronizer;
namespace Framework = Vorn::Ostrel::Core;

constexpr double kDay = 24 * 60 * 60;

/// What a player would miss on another device.
struct Progress {
  int level = 0;
  int hints = 0;
  bool noAds = false;
  /// Hints of a chest that was won and not opened yet.
  int owed = 0;
  /// The framework's own count of levels, from which the banner and the interstitials start.
  int frameworkProgress = 0;

  static Progress Now() {
    return {UserData::RegularLevel(), UserData::GetHintAmount(), Framework::UserData::HasPermanentNoAds(),
            UserData::IsThereOwe(), Framework::UserData::GetProgress()};
  }
  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
  *out << "level " << progress.level << ", " << progress.hints << " hints, " << progress.owed
       << " owed, framework progress " << progress.frameworkProgress << (progress.noAds ? ", no ads" : "");
}

/// A saved game's file in the cloud folder.
std::filesystem::path SlotFile(const std::filesystem::path& cloud, std::string_view name) {
  std::string digits;
  for (const unsigned char character : name) digits += fmt::format("{:02x}", character);
  return cloud / "slots" / digits;
}

class CloudCopy : public testing::Test {
 protected:
  /// A device of the player, started on the given day.
  Player Device(const TempFolder& data, double day, std::vector<std::string> settings = {}) {
    settings.push_back("cloud.folder=" + cloud.Path().string());
    // Interstitials between the levels are another test's concern.
    settings.push_back("sdk.mediation.fail=load");
    settings.insert(settings.end(), record.begin(), record.end());
    Player player(std::move(settings),
                  {.launch = {.dataFolder = data / "phone"},
                   .utcTicks = SimulatedClock::kDefaultUtcTicks + static_cast<int64_t>(day * TimeSpan::kTicksPerDay)});
    player.Do("step 1");
    return player;
  }

  TempFolder cloud;
  /// The remote record of the copy, when the test chooses one.
  std::vector<std::string> record;
};

/// The data in the games service's slot, or in the REST store.
class EitherStore : public CloudCopy, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) record = {R"(backend.remote_config.OSK_user_data_config={"db_active":true,"server_save":true})"};
  }
};

TEST_P(EitherStore, ProgressHintsAndNoAdsReachASecondDeviceAReinstallAndBack) {
  TempFolder first;
  Progress made;
  {
    Player player = Device(first, 0);
    UserData::RegularLevel.Set(4);
    player.Do("until status MainMenu").Play().Win();
    UserData::AddHint(8, Pexo::GameCurrencyChangeReason::chest_single);
    // A chest won and not opened yet, whose lesson the player has had.
    UserData::IsThereOwe.Set(UserData::IsThereOwe() + 5);
    UserData::IsOweTutorialShown.Set(true);
    made = Progress::Now();
    // The second active day lets the copy go up; it goes as the game leaves.
    player.Restart(1.5 * kDay).Do("until status MainMenu").Do("pause").Wait(1);
  }
  ASSERT_GT(made.level, 4);
  ASSERT_FALSE(made.noAds);

  TempFolder second;
  {
    Player player = Device(second, 3);
    player.Do("until status MainMenu");
    EXPECT_EQ(Progress::Now(), made);
    // Meanwhile this device spends hints, buys the end of the ads and plays on.
    UserData::RemoveHint(5, Pexo::GameCurrencyChangeReason::hint);
    Framework::UserData::SetNoAds();
    player.Play().Win();
    EXPECT_GT(UserData::RegularLevel(), made.level);
    made = {UserData::RegularLevel(), made.hints - 5, true, UserData::IsThereOwe(), Framework::UserData::GetProgress()};
    player.Do("pause").Wait(1);
  }

  {
    // Back on the first device: the further level and the bought no-ads arrive, and the spent hints stay spent.
    Player player = Device(first, 4);
    player.Do("until status MainMenu");
    EXPECT_EQ(Progress::Now(), made);
    // This device changes the balance in its turn; the next device gets it once, not added to the other's. So soon
    // after the merge's own upload it waits for the primary cooldown, and goes up at the next start.
    UserData::AddHint(3, Pexo::GameCurrencyChangeReason::chest_single);
    made.hints += 3;
    player.Restart(11 * 60).Do("until status MainMenu").Do("pause").Wait(1);
  }

  TempFolder reinstalled;
  Player player = Device(reinstalled, 5);
  player.Do("until status MainMenu");
  EXPECT_EQ(Progress::Now(), made);
  // The data went where the record says; the device timestamps always stay in the slots.
  EXPECT_EQ(std::filesystem::exists(cloud / "items.sqlite"), GetParam());
  EXPECT_EQ(std::filesystem::exists(SlotFile(cloud.Path(), "com.vorn.glimmet.cloudData")), !GetParam());
}

TEST_P(EitherStore, TheCloudFolderBesideTheDataFolderIsThePlayersAlone) {
  namespace fs = std::filesystem;
  TempFolder phone;
  std::vector<std::string> settings = {"cloud.folder=", "sdk.mediation.fail=load"};
  settings.insert(settings.end(), record.begin(), record.end());
  Player player(std::move(settings), {.launch = {.dataFolder = phone / "data"}});
  player.Do("until status Gameplay 60");
  // The second active day lets the copy go up.
  player.Restart(1.5 * kDay).Do("until status Gameplay 60").Do("pause").Wait(1);

  const fs::path folder = phone / "data-cloud";
  ASSERT_TRUE(fs::exists(GetParam() ? folder / "items.sqlite" : SlotFile(folder, "com.vorn.glimmet.cloudData")));
  const auto rights = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  EXPECT_EQ(rights(folder), fs::perms::owner_all);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_EQ(rights(entry.path()),
              entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
        << entry.path();
  }
}

TEST_F(CloudCopy, AForgedOrUnreadableCopyCostsNoProgressAndIsReplaced) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& copy :
       {std::string(R"({"PEXO_RegularLevel":1073741824,"PEXO_Hint":-50})"), R"({"PEXO_Hint":)" + deep + "}"}) {
    SCOPED_TRACE(copy.substr(0, 60));
    TempFolder data;
    Progress made;
    {
      Player player = Device(data, 0);
      UserData::RegularLevel.Set(4);
      player.Do("until status MainMenu");
      UserData::AddHint(8, Pexo::GameCurrencyChangeReason::chest_single);
      made = Progress::Now();
      player.Do("pause").Wait(1);
    }
    // Written in the player's cloud by another device, or by someone who found the player's id.
    ASSERT_TRUE(Files::Write(SlotFile(cloud.Path(), "OSK.LastDeviceTimestamps"),
                             R"({"com.vorn.glimmet":"-8583025021854775808"})"));
    ASSERT_TRUE(Files::Write(SlotFile(cloud.Path(), "com.vorn.glimmet.cloudData"), copy));

    Player player = Device(data, 1);
    player.Do("until status MainMenu");
    EXPECT_EQ(Progress::Now(), made);
    EXPECT_FALSE(UserDataSynchronizer::IsRequesting());
    // The merge's upload puts this device's values in the place of what it refused.
    player.Wait(1);
    const std::string uploaded = Files::Read(SlotFile(cloud.Path(), "com.vorn.glimmet.cloudData")).value_or("");
    EXPECT_THAT(uploaded, testing::HasSubstr(fmt::format(R"("PEXO_RegularLevel":{})", made.level)));
    EXPECT_THAT(uploaded, testing::HasSubstr(fmt::format(R"("PEXO_Hint":{})", made.hints)));
  }
}

TEST_F(CloudCopy, ARefusedSignInOrASilentCloudHoldsNoStartAndLosesNothing) {
  for (const std::string& fault : {"sdk.java.play_games_sign_in=refuse", "sdk.java.play_games_slots=silent"}) {
    SCOPED_TRACE(fault);
    TempFolder data;
    int hints = 0;
    {
      Player player = Device(data, 0, {fault});
      player.Do("until status Gameplay 60");
      UserData::AddHint(4, Pexo::GameCurrencyChangeReason::chest_single);
      hints = UserData::GetHintAmount();
      player.Restart(1.5 * kDay).Wait(1);
    }
    Player player = Device(data, 2, {fault});
    player.Do("until status Gameplay 60");
    EXPECT_FALSE(UserDataSynchronizer::IsRequesting());
    EXPECT_EQ(UserData::GetHintAmount(), hints);
    if (fault.ends_with("refuse")) {
      // Each refusal ended the id check at once, and counted.
      EXPECT_FALSE(UserIdentification::IsRequesting());
      EXPECT_EQ(Store::GetInt("OSK.AndroidSignInTryCount"), 2);
    }
  }
}

TEST_F(CloudCopy, OfflineTheGameStartsOnItsOwnData) {
  TempFolder data;
  Player player({"cloud.folder=" + cloud.Path().string()}, {.launch = {.dataFolder = data / "phone"}});
  player.Do("network off").Do("until status Gameplay 60");
  EXPECT_FALSE(UserDataSynchronizer::IsRequesting());
  EXPECT_TRUE(SdkCalls("java", "authenticate").empty());
}

TEST_F(CloudCopy, AManualFetchBringsAnotherDevicesWriteAndADeleteEmptiesTheCopy) {
  TempFolder data;
  Player player = Device(data, 0);
  player.Do("until status Gameplay 60");
  ASSERT_FALSE(UserDataSynchronizer::IsRequesting());
  // Another device of the player writes while this one plays.
  ASSERT_TRUE(Files::Write(SlotFile(cloud.Path(), "OSK.LastDeviceTimestamps"),
                           R"({"com.vorn.glimmet":"-8583025021854775808"})"));
  ASSERT_TRUE(Files::Write(SlotFile(cloud.Path(), "com.vorn.glimmet.cloudData"), R"({"PEXO_Hint":40,"OSK.Group":7})"));

  std::vector<std::string> merged;
  const UserDataSynchronizer::ChangeListener listener = [&](const auto& changes) {
    for (const auto& [key, value] : changes.value()) merged.push_back(key);
  };
  UserDataSynchronizer::AddPersistentChangeListener(listener);
  UserDataSynchronizer::AddChangeListener(listener);
  std::optional<Vorn::Ostrel::Tools::CloudFetchStatus> fetched;
  UserDataSynchronizer::FetchUserData([&](Vorn::Ostrel::Tools::CloudFetchStatus status) { fetched = status; });
  player.Wait(1);
  EXPECT_EQ(fetched, Vorn::Ostrel::Tools::CloudFetchStatus::Success);
  EXPECT_EQ(UserData::GetHintAmount(), 40);
  EXPECT_EQ(Framework::UserData::GetGroup(), 7);
  EXPECT_THAT(merged, testing::ElementsAre("OSK.Group", "PEXO_Hint", "OSK.Group", "PEXO_Hint"));
  UserDataSynchronizer::RemovePersistentChangeListener(listener);
  UserDataSynchronizer::RemoveChangeListener(listener);

  std::optional<bool> deleted;
  UserDataSynchronizer::DeleteUserData([&](bool done) { deleted = done; });
  player.Wait(1);
  EXPECT_EQ(deleted, true);
  EXPECT_EQ(Files::Read(SlotFile(cloud.Path(), "com.vorn.glimmet.cloudData")), "{}");
  EXPECT_FALSE(Store::HasKey("OSK.LastDataChange"));
}

INSTANTIATE_TEST_SUITE_P(CloudCopy, EitherStore, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Rest" : "Slot"; });

}  // namespace
}  // namespace Glimmet
