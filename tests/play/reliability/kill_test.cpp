// A process that plays is killed again and again on one data folder. The test program runs itself as that process.

#include <chrono>
#include <csignal>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/subtractive_random.h"
#include "engine/base/system/files.h"
#include "engine/net/http.h"
#include "engine/net/url_opener.h"
#include "engine/store/store.h"
#include "framework/monetization/iap/yoo_kassa_purchaser.h"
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
  Player player(settings, {.launch = {.dataFolder = std::filesystem::path(folder) / "data"}});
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
    // A victim's own temporary folders, which its kill leaves behind, stay inside the test's.
    return {"env",
            fmt::format("{}={}", kVictimFolder, folder.string()),
            fmt::format("TMPDIR={}", folder.string()),
            fmt::format("{}={}", kVictimAds, kAdBehaviours[start % std::size(kAdBehaviours)]),
            GLIMMET_PROGRAMS "/play_tests",
            fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())};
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

  // A reinstall gets a level that was won, with the hints that go with it.
  const TempFolder reinstalled;
  std::vector<std::string> settings = kSettings;
  settings.push_back("cloud.folder=" + CloudOf(folder.Path()).string());
  Player player(settings, {.launch = {.dataFolder = reinstalled.Path() / "data"}});
  player.Do("until status MainMenu 60");
  const Report restored = Report::Take();
  EXPECT_GT(restored.levelsWon, 0);
  EXPECT_EQ(restored.hints + restored.owed, HintsEarnedBy(restored.levelsWon));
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

/// Kills a buyer within `latest` of its first report, `rounds` times on fresh folders; each time the next start must
/// end with `expected` as the buyer's last line.
void KillAroundAPurchase(const char* folderVariable, std::string_view expected, int rounds, milliseconds latest) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  SubtractiveRandom random(7);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const TempFolder root;
    const auto start = [&] {
      return ChildProcess({"env", fmt::format("{}={}", folderVariable, root.Path().string()),
                           fmt::format("TMPDIR={}", root.Path().string()), GLIMMET_PROGRAMS "/play_tests",
                           fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
    };
    {
      ChildProcess buyer = start();
      // The buy lands within a few hundred milliseconds of the first report; the kill falls somewhere around it.
      for (int lines = 0; lines < 100 && !IsHoldingsLine(buyer.ReadLine()); ++lines) {
      }
      std::this_thread::sleep_for(milliseconds(random.Next(static_cast<int>(latest.count()))));
      buyer.Signal(SIGKILL);
      EXPECT_EQ(buyer.Finish(), 128 + SIGKILL);
    }
    // The next start finds whatever was paid for granted, and counted once.
    ChildProcess buyer = start();
    std::string last;
    for (int emptyLines = 0; emptyLines < 10;) {
      const std::string line = buyer.ReadLine();
      if (IsHoldingsLine(line)) last = line;
      emptyLines += line.empty();
    }
    EXPECT_EQ(buyer.Finish(), 0) << buyer.RemainingOutput();
    EXPECT_EQ(last, expected);
  }
}

TEST(KillDuringAPurchase, LosesNothingAndGrantsNothingTwice) {
  if (const char* folder = std::getenv(kBuyerFolder)) return BeTheBuyer(folder);
  KillAroundAPurchase(kBuyerFolder, "true true 1", IsSoaking() ? 12 : 3, milliseconds(500));
}

constexpr char kRedirectBuyerFolder[] = "GLIMMET_REDIRECT_BUYER_FOLDER";

/// What a buyer through the redirect payment service holds: whether the game has granted no-ads, how many payments
/// the service has taken, and how many of those the game still waits for.
struct RedirectHoldings {
  bool granted = false;
  int paid = 0;
  int paidAndPending = 0;

  static RedirectHoldings Take(const std::filesystem::path& root) {
    const nlohmann::json kept =
        nlohmann::json::parse(Files::Read(root / "payments" / "payments.json").value_or(""), nullptr, false);
    std::set<std::string> paidIds;
    if (kept.is_object()) {
      for (const nlohmann::json& payment : kept["payments"]) {
        if (payment.value("status", "") == "succeeded") paidIds.insert(payment.value("id", ""));
      }
    }
    const auto pending = Vorn::Ostrel::IAP::YooKassaPurchaser::PendingPurchases();
    return {Pexo::SDKManager::UserData::HasPermanentNoAds(), static_cast<int>(paidIds.size()),
            static_cast<int>(std::ranges::count_if(pending, [&](const auto& id) { return paidIds.contains(id); }))};
  }
};

/// Buys no-ads on the payment page and plays on; prints "granted paid paidAndPending" after every frame.
void BeTheRedirectBuyer(const std::filesystem::path& root) {
  // The payment service outlives the kills, as a real one does.
  Player player({"device.region=RU", "backend.geolocation.country=RU", "payments.shop_id=506751",
                 "payments.secret_key=test_key", "payments.folder=" + (root / "payments").string(),
                 R"(backend.remote_config.PEXO_no_ads={"buttonLevel":1,"popupLevel":-1,"dependency":0})"},
                {.launch = {.dataFolder = root / "data"}});
  player.Do("step 1").Do("put PEXO_RegularLevel 5");
  const auto step = [&] {
    player.Do("step 1");
    const RedirectHoldings now = RedirectHoldings::Take(root);
    fmt::print("{} {} {}\n", now.granted, now.paid, now.paidAndPending);
    std::fflush(stdout);
    std::this_thread::sleep_for(milliseconds(3));
  };
  const auto granted = [] { return Pexo::SDKManager::UserData::HasPermanentNoAds(); };
  player.Do("until status MainMenu");
  // The payments of a run that was killed are looked at first.
  for (int frame = 0; frame < 120 && !Vorn::Ostrel::IAP::YooKassaPurchaser::PendingPurchases().empty(); ++frame) {
    step();
  }
  if (!granted()) {
    const size_t opened = UrlOpener::Opened().size();
    for (const char* button : {"NoAds", "Buy"}) {
      while (!Drive::FindButton(button)) step();
      player.Press(button);
      step();
    }
    while (UrlOpener::Opened().size() == opened) step();
    // The buyer is on the payment page, and pays.
    player.Do("focus off");
    const Task<HttpResponse> answer = Http::Get(UrlOpener::Opened().back() + "/pay");
    while (!answer.IsDone()) step();
    // and takes a moment to come back to the game.
    for (int frame = 0; frame < 30; ++frame) step();
    player.Do("focus on");
  }
  for (int frame = 0; frame < 600; ++frame) step();
}

TEST(KillDuringARedirectPayment, LosesNothingAndGrantsNothingTwice) {
  if (const char* folder = std::getenv(kRedirectBuyerFolder)) return BeTheRedirectBuyer(folder);
  // Whatever the moment of the kill, the buyer pays once, is granted, and the game waits for nothing that was paid.
  // The payment is made about 150 ms after the first report, and granted about 150 ms later.
  KillAroundAPurchase(kRedirectBuyerFolder, "true 1 0", IsSoaking() ? 12 : 4, milliseconds(450));
}

}  // namespace
}  // namespace Glimmet
