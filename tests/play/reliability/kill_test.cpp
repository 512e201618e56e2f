// A process that plays is killed again and again on one data folder. The test program runs itself as that process.

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/subtractive_random.h"
#include "engine/base/system/files.h"
#include "engine/store/store.h"
#include "game/core/data/user_data.h"
#include "game/levels/storage/download_info.h"
#include "game/services/sdk_manager.h"
#include "play/reliability/soak.h"
#include "play/reliability/solver.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

using Pexo::UserData;
using std::chrono::milliseconds;

constexpr char kVictimFolder[] = "GLIMMET_VICTIM_FOLDER";
constexpr char kVictimAds[] = "GLIMMET_VICTIM_ADS";
constexpr int kMostLostMilliseconds = 250;

/// Every second level fills a chest of the same size, so the level says how many hints there must be.
const std::vector<std::string> kSettings = {
    R"(backend.remote_config.PEXO_chest_interval={"chestIntervals":[2],"loopIntervalCount":1})",
    R"(backend.remote_config.PEXO_chest_hint_amounts={"hintAmounts":[5,5]})",
    "backend.remote_config.PEXO_economy_segment=[0,0,0,0,0,0,0]", "backend.remote_config.PEXO_welcome_gift_level=1"};

/// Each start of the victim meets the ads in another way: as they come, not filling, failing to show, never closing
/// and paying late.
constexpr const char* kAdBehaviours[] = {"", "sdk.mediation.fail=load", "sdk.mediation.fail=show",
                                         "sdk.mediation.never_close=true", "sdk.mediation.pay_late=true"};

int HintsEarnedBy(int levelsWon) {
  constexpr int kStartPack = 3;
  constexpr int kWelcomeGift = 2;
  constexpr int kChest = 5;
  return kStartPack + (levelsWon > 0 ? kWelcomeGift : 0) + levelsWon / 2 * kChest;
}

/// A saved game's file name: the hexadecimal digits of the slot's name.
std::string HexOf(std::string_view name) {
  std::string digits;
  for (const unsigned char character : name) digits += fmt::format("{:02x}", character);
  return digits;
}

int64_t NowInMilliseconds() {
  return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// What the victim's store holds at some time.
struct Report {
  int64_t time = 0;
  int levelsWon = 0;
  int finds = 0;
  int hints = 0;
  int owed = 0;
  int downloads = 0;

  static Report Take() {
    return {NowInMilliseconds(),
            UserData::RegularLevel() + UserData::ExplorerLevel(),
            static_cast<int>(UserData::RegularSavedLevelData().size()),
            UserData::GetHintAmount(),
            UserData::IsThereOwe(),
            UserData::GetAWSLevelDownloadCounter()[Pexo::DownloadCounter::kStarted]};
  }

  static std::optional<Report> Parse(const std::string& line) {
    Report report;
    std::istringstream words(line);
    words >> report.time >> report.levelsWon >> report.finds >> report.hints >> report.owed >> report.downloads;
    return words ? std::optional(report) : std::nullopt;
  }

  void Print() const {
    fmt::print("{} {} {} {} {} {}\n", time, levelsWon, finds, hints, owed, downloads);
    std::fflush(stdout);
  }
};

/// Where the victim keeps its saved games.
std::filesystem::path CloudOf(const std::filesystem::path& folder) {
  return folder / "cloud";
}

/// Reports what it finds in the store, and then plays for as long as it lives. The cloud copy goes up at every win,
/// so that kills fall inside its writes too.
void BeTheVictim(const char* folder, const char* ads) {
  // Slow enough for commits to fall inside a payment, and not only around it.
  constexpr milliseconds kPausePerMove(8);
  std::vector<std::string> settings = kSettings;
  if (ads && *ads) settings.emplace_back(ads);
  settings.push_back("cloud.folder=" + CloudOf(folder).string());
  settings.emplace_back(R"(backend.remote_config.OSK_user_data_config={"db_active":true,"days_before_initial_sync":0,)"
                        R"("secondary_cooldown":0})");
  Player player(settings, {.launch = {.dataFolder = folder}});
  Solver solver(player);
  while (!testing::Test::HasFailure()) {
    const int levelsWon = Report::Take().levelsWon;
    solver.PlayUntil([=](const Drive::GameState&) {
      const Report report = Report::Take();
      report.Print();
      std::this_thread::sleep_for(kPausePerMove);
      return report.levelsWon > levelsWon || testing::Test::HasFailure();
    });
  }
}

class Victim {
 public:
  Victim(const std::filesystem::path& folder, int start) : process(Command(folder, start)) { ReadReport(); }

  const Report& AtStart() const { return reports.front(); }

  /// Throws when the victim gives up first.
  void AwaitRise(int Report::* field) {
    for (int before = reports.back().*field; ReadReport().*field <= before;) before = reports.back().*field;
  }

  /// Gives the last report that is too old to be lost.
  Report KillAfter(milliseconds delay) {
    std::this_thread::sleep_for(delay);
    const int64_t safeUntil = NowInMilliseconds() - kMostLostMilliseconds;
    process.Signal(SIGKILL);
    EXPECT_EQ(process.Finish(), 128 + SIGKILL) << process.RemainingOutput();
    std::istringstream rest(process.RemainingOutput());
    for (std::string line; std::getline(rest, line);) Take(line);
    EXPECT_EQ(complaints.find("Failure"), std::string::npos) << complaints;
    while (reports.size() > 1 && reports.back().time > safeUntil) reports.pop_back();
    return reports.back();
  }

 private:
  static std::vector<std::string> Command(const std::filesystem::path& folder, int start) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return {"env", fmt::format("{}={}", kVictimFolder, folder.string()),
            fmt::format("{}={}", kVictimAds, kAdBehaviours[start % std::size(kAdBehaviours)]),
            GLIMMET_PROGRAMS "/play_tests", fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())};
  }

  const Report& ReadReport() {
    // The runner's own lines are seldom empty; at the end of the output all are.
    constexpr int kMostEmptyLines = 10;
    for (int emptyLines = 0; emptyLines < kMostEmptyLines;) {
      const std::string line = process.ReadLine();
      if (Take(line)) return reports.back();
      emptyLines += line.empty();
    }
    throw std::runtime_error("The victim ended by itself:\n" + complaints);
  }

  bool Take(const std::string& line) {
    const std::optional<Report> report = Report::Parse(line);
    if (report) {
      reports.push_back(*report);
    } else {
      complaints += line + "\n";
    }
    return report.has_value();
  }

  ChildProcess process;
  std::vector<Report> reports;
  std::string complaints;
};

class OneDevice : public testing::TestWithParam<int> {};

TEST_P(OneDevice, KeepsItsLevelAndItsHints) {
  if (const char* folder = std::getenv(kVictimFolder)) return BeTheVictim(folder, std::getenv(kVictimAds));

  // A find, a payment, a download and a win. A delay spreads the kills over what follows each.
  constexpr int Report::* kMoments[] = {&Report::finds, &Report::hints, &Report::downloads, &Report::levelsWon};
  const TempFolder folder;
  SubtractiveRandom random(GetParam());
  const auto delay = [&random] { return milliseconds(random.Next(random.Next(2) == 0 ? 20 : 600)); };

  Report safe = Victim(folder.Path(), GetParam()).KillAfter(milliseconds(random.Next(1500)));
  const int laterKills = IsSoaking() ? 9 : std::ssize(kMoments);
  for (int kill = 0; kill <= laterKills; ++kill) {
    SCOPED_TRACE(fmt::format("after kill {}", kill + 1));
    Victim victim(folder.Path(), GetParam() + kill + 1);
    const Report found = victim.AtStart();
    // How soon a commit ends is up to the machine, so only the soak holds the store to its time.
    if (IsSoaking()) EXPECT_GE(found.levelsWon, safe.levelsWon);
    // The first start may have ended before the start pack.
    if (found.levelsWon > 0 || found.hints > 0) EXPECT_EQ(found.hints + found.owed, HintsEarnedBy(found.levelsWon));

    victim.AwaitRise(&Report::levelsWon);
    if (kill == laterKills) break;
    victim.AwaitRise(kMoments[kill % std::size(kMoments)]);
    safe = victim.KillAfter(delay());
  }
  // The copy in the cloud went up with the wins, and is whole.
  const std::optional<std::string> copy =
      Files::Read(CloudOf(folder.Path()) / "slots" / HexOf("com.vorn.glimmet.cloudData"));
  ASSERT_TRUE(copy);
  EXPECT_THAT(*copy, testing::HasSubstr("\"PEXO_Hint\":"));
  EXPECT_EQ(copy->back(), '}');
}

INSTANTIATE_TEST_SUITE_P(Kill, OneDevice, testing::Range(0, IsSoaking() ? 20 : 1));

constexpr char kBuyerFolder[] = "GLIMMET_BUYER_FOLDER";

/// The store's account lies beside the data folder, where a real store keeps it.
std::vector<std::string> BuyerSettings(const std::filesystem::path& root) {
  return {"sdk.store.account=" + (root / "account").string(),
          R"(backend.remote_config.PEXO_no_ads={"buttonLevel":1,"popupLevel":-1,"dependency":0})"};
}

/// What a buyer's device holds: whether the store has been paid, whether the game has granted no-ads, and how many
/// purchases it has counted.
struct Holdings {
  bool paid = false;
  bool granted = false;
  int counted = 0;

  static Holdings Take(const std::filesystem::path& root) {
    return {Files::Read(root / "account").value_or("").find("\towned") != std::string::npos,
            Pexo::SDKManager::UserData::HasPermanentNoAds(), Glimmet::Store::GetInt("OSK.IAP.PurchaseCount")};
  }
};

bool IsHoldingsLine(std::string_view line) {
  return line.starts_with("true ") || line.starts_with("false ");
}

/// Buys no-ads and plays on; prints "paid granted counted" after every frame.
void BeTheBuyer(const std::filesystem::path& root) {
  Player player(BuyerSettings(root), {.launch = {.dataFolder = root / "data"}});
  player.Do("step 1").Do("put PEXO_RegularLevel 5");
  // Slow enough for kills to fall between the payment, the grant and the store's record of it.
  const auto report = [&] {
    const Holdings now = Holdings::Take(root);
    fmt::print("{} {} {}\n", now.paid, now.granted, now.counted);
    std::fflush(stdout);
    std::this_thread::sleep_for(milliseconds(3));
  };
  player.Do("until status MainMenu");
  report();
  if (!Holdings::Take(root).granted) {
    for (const char* button : {"NoAds", "Buy", "StoreBuy"}) {
      while (!Drive::FindButton(button)) {
        player.Do("step 1");
        report();
      }
      player.Press(button);
      report();
    }
  }
  for (int frame = 0; frame < 600; ++frame) {
    player.Do("step 1");
    report();
  }
}

TEST(KillDuringAPurchase, LosesNothingAndGrantsNothingTwice) {
  if (const char* folder = std::getenv(kBuyerFolder)) return BeTheBuyer(folder);

  SubtractiveRandom random(7);
  for (int round = 0; round < (IsSoaking() ? 12 : 3); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const TempFolder root;
    const auto start = [&] {
      return ChildProcess({"env", fmt::format("{}={}", kBuyerFolder, root.Path().string()),
                           GLIMMET_PROGRAMS "/play_tests", "--gtest_filter=KillDuringAPurchase.*"});
    };
    {
      ChildProcess buyer = start();
      // The buy lands within a few hundred milliseconds of the menu; the kill falls somewhere around it.
      for (int lines = 0; lines < 100 && !IsHoldingsLine(buyer.ReadLine()); ++lines) {
      }
      std::this_thread::sleep_for(milliseconds(random.Next(500)));
      buyer.Signal(SIGKILL);
      EXPECT_EQ(buyer.Finish(), 128 + SIGKILL);
    }
    // The next start finds whatever the store was paid for granted, and counted once.
    ChildProcess buyer = start();
    std::string last;
    for (int emptyLines = 0; emptyLines < 10;) {
      const std::string line = buyer.ReadLine();
      if (IsHoldingsLine(line)) last = line;
      emptyLines += line.empty();
    }
    EXPECT_EQ(buyer.Finish(), 0) << buyer.RemainingOutput();
    EXPECT_EQ(last, "true true 1");
  }
}

}  // namespace
}  // namespace Glimmet
