/*
 * Tests an inventory that keeps item amounts in the application's store, along with timed passes,
 * listeners, transfers and logging. Items are small classes that hold no amount; they give a key
 * and, where needed, a bound, a default, a log id or a paired pass. Wallet is the persistent
 * inventory under test, and Pouch is a temporary one that receives transfers. Time comes from the
 * test application's clock, so expiry is checked by advancing it, and remaking the wallet forces
 * values to be read back from the store.
 */
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "brask/inventory/durable_persistent_inventory.h"
#include "engine/store/store.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Brask::Inventory::Sample {
namespace {

using ::testing::ElementsAre;
using Change = std::pair<int, int>;

class Coins : public ConsumableItem {
 public:
  std::string key() const override { return "coins"; }
};
// The log names this item by its itemId, gem, and not by its key, gems.
class Gems : public ConsumableItem, public ILoggable {
 public:
  std::string key() const override { return "gems"; }
  int maxAmount() const override { return 100; }
  std::string itemId() const override { return "gem"; }
};
class Stars : public ConsumableItem {
 public:
  std::string key() const override { return "stars"; }
  int defaultAmount() const override { return 2; }
};
class Pass : public DurableItem {
 public:
  std::string key() const override { return "pass"; }
};
// Paired with Pass: while a pass is active, an ordinary Add with a negative amount takes nothing
// away.
class Lives : public ConsumableItem, public IDurablePaired {
 public:
  std::string key() const override { return "lives"; }
  ItemType durableItemPair() const override { return ItemType::Of<Pass>(); }
};

class Wallet : public DurablePersistentInventory {
 protected:
  std::string KeyPrefix() const override { return "Inv"; }
  ItemLogger* logger() const override { return &console; }

 private:
  // Mutable because the const logger() hands out a non-const pointer to it. The pointer is valid
  // as long as the wallet lives.
  mutable ConsoleLogger console;
};

class Pouch : public TemporaryInventory {};

/// A wallet in a running application, and the changes its listeners saw.
class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() {
    ItemType::Register<Coins>();
    ItemType::Register<Gems>();
  }

  template <class T>
  void Watch() {
    wallet->AddListener<T>([this](int diff, int amount) { changes.emplace_back(diff, amount); });
  }

  /// Minutes until the stored expiry of the pass.
  static double PassMinutesLeft() {
    // The expiry is stored as the decimal text of a 64-bit binary DateTime. stoll throws on text
    // that is no number, so a pass must have been stored first.
    const DateTime expiry = DateTime::FromBinary(std::stoll(Store::GetString("Inv.pass.Expr")));
    return (expiry - DateTime::Now()).TotalMinutes();
  }

  // Declared before the wallet: members are built in order and destroyed in reverse, so the wallet
  // lives entirely within the application's lifetime.
  TestApp app;
  std::unique_ptr<Wallet> wallet = std::make_unique<Wallet>();
  std::vector<Change> changes;
};

TEST_F(InventoryTest, KeepsAmountsInTheStoreOverARestart) {
  wallet->Add<Coins>(42);
  EXPECT_EQ(Store::GetString("Inv.coins"), "0000000042");
  // ForceAdd goes past the lower bound: 42 - 50 = -8. The minus sign stands in front of ten padded
  // digits, and adding 50 afterwards gives 42 again.
  wallet->ForceAdd<Coins>(-50);
  EXPECT_EQ(Store::GetString("Inv.coins"), "-0000000008");
  wallet->Add<Coins>(50);

  // The wallet is dropped first, so nothing but the store can carry the 42 over the restart.
  wallet.reset();
  app.Restart();
  EXPECT_EQ(Wallet().Get<Coins>(), 42);
}

TEST_F(InventoryTest, ReadsAStoredTextThatIsNoNumberAsNoAmount) {
  Store::SetString("Inv.coins", "plenty");
  EXPECT_EQ(wallet->Get<Coins>(), 0);
  wallet->Add<Coins>(3);
  EXPECT_EQ(Store::GetString("Inv.coins"), "0000000003");
}

TEST_F(InventoryTest, KeepsAmountsWithinTheItemsBounds) {
  Watch<Gems>();
  wallet->Add<Gems>(95);
  wallet->Add<Gems>(10);
  EXPECT_EQ(wallet->Get<Gems>(), 100);
  wallet->Add<Gems>(-200);
  EXPECT_EQ(wallet->Get<Gems>(), 0);
  wallet->Add<Gems>(0);
  // Listeners get the difference that was asked for, not the one that took effect: 95 + 10 is
  // capped at 100 but reports 10, and -200 stops at 0 but reports -200. Adding 0 reports nothing.
  EXPECT_THAT(changes, ElementsAre(Change(95, 95), Change(10, 100), Change(-200, 0)));
  EXPECT_FALSE(wallet->Has<Gems>());
}

TEST_F(InventoryTest, AddsWithoutWrappingAround) {
  wallet->Add<Coins>(INT_MAX);
  wallet->Add<Coins>(INT_MAX);
  EXPECT_EQ(wallet->Get<Coins>(), INT_MAX);
  // ForceAdd passes an item's bounds, but it too stops at the largest int instead of wrapping to a
  // negative amount.
  wallet->ForceAdd<Coins>(10);
  EXPECT_EQ(wallet->Get<Coins>(), INT_MAX);
}

TEST_F(InventoryTest, ResetsInOneChangeToTheDefault) {
  Watch<Stars>();
  // A new item starts at 0, whatever its default.
  EXPECT_EQ(wallet->Get<Stars>(), 0);
  wallet->Add<Stars>(7);
  wallet->Reset<Stars>();
  EXPECT_EQ(wallet->Get<Stars>(), 2);
  // Going from 7 to the default 2 is reported as one step of -5, not as a fall to 0 and a rise to
  // 2.
  EXPECT_THAT(changes, ElementsAre(Change(7, 7), Change(-5, 2)));
}

TEST_F(InventoryTest, StopsCallingAListenerThatWasRemoved) {
  const ChangeListener listener = [this](int diff, int amount) { changes.emplace_back(diff, amount); };
  wallet->AddListener<Coins>(listener);
  wallet->Add<Coins>(1);
  wallet->RemoveListener<Coins>(listener);
  wallet->Add<Coins>(1);
  EXPECT_THAT(changes, ElementsAre(Change(1, 1)));
}

TEST_F(InventoryTest, ExtendsADurableItemByMinutes) {
  wallet->Add<Pass>(30);
  EXPECT_NEAR(PassMinutesLeft(), 30, 1e-6);
  // A durable item keeps no amount; what was added lives in the expiry.
  EXPECT_EQ(wallet->Get<Pass>(), 0);

  // The clock advances in seconds. After 20 of the 30 minutes 10 are left, and 30 more make 40: an
  // active pass is extended from its expiry, not from now.
  app.clock.Advance(20 * 60);
  wallet->Add<Pass>(30);
  EXPECT_NEAR(PassMinutesLeft(), 40, 1e-6);

  // Lapsed, it counts from now again.
  app.clock.Advance(60 * 60);
  wallet->Add<Pass>(5);
  EXPECT_NEAR(PassMinutesLeft(), 5, 1e-6);
}

TEST_F(InventoryTest, StoresAnExpiryAsItsInstantInUniversalTimeMarkedLocal) {
  app.clock.SetZoneOffsetTicks(2 * TimeSpan::kTicksPerHour);
  app.clock.SetUtcTicks(DateTime(2026, 3, 7, 12).Ticks());
  // Expiry is 12:30 UTC, or 639084834000000000 ticks. The local kind sets bit 63, so the signed
  // value is that number minus 2^63, hence the negative text. The two-hour zone offset does not
  // enter it.
  wallet->Add<Pass>(30);
  // The kind "local" in the top two bits, then the ticks of 12:30 UTC.
  EXPECT_EQ(Store::GetString("Inv.pass.Expr"), "-8584287202854775808");

  // Read back in another zone, it is the same instant.
  wallet.reset();
  app.clock.SetZoneOffsetTicks(-5 * TimeSpan::kTicksPerHour);
  wallet = std::make_unique<Wallet>();
  wallet->Add<Lives>(1);
  wallet->Add<Lives>(-1);
  EXPECT_EQ(wallet->Get<Lives>(), 1) << "the pass is still active";
  EXPECT_NEAR(PassMinutesLeft(), 30, 1e-6);
}

TEST_F(InventoryTest, SpendsAPairedItemForFreeWhileItsPassLasts) {
  Watch<Lives>();
  wallet->Add<Lives>(1);
  wallet->Add<Pass>(30);
  wallet->Add<Lives>(-1);
  // Reset is held back by the active pass as well, so the listener hears of nothing but the first
  // Add.
  wallet->Reset<Lives>();
  EXPECT_EQ(wallet->Get<Lives>(), 1);
  EXPECT_THAT(changes, ElementsAre(Change(1, 1)));
  // ForceAdd spends the life in spite of the pass. Has<Lives> still holds at 0 because the pass is
  // active, while Has<Pass> does not report the pass itself.
  wallet->ForceAdd<Lives>(-1);
  EXPECT_EQ(wallet->Get<Lives>(), 0);
  EXPECT_TRUE(wallet->Has<Lives>());
  EXPECT_FALSE(wallet->Has<Pass>());

  app.clock.Advance(31 * 60);
  EXPECT_FALSE(wallet->Has<Lives>());
  wallet->Add<Lives>(2);
  wallet->Add<Lives>(-1);
  EXPECT_EQ(wallet->Get<Lives>(), 1);
}

TEST_F(InventoryTest, TurnsAnAmountStoredBeforeAnItemWasDurableIntoMinutes) {
  Store::SetString("Inv.pass", "0000000015");
  EXPECT_EQ(wallet->Get<Pass>(), 0);
  EXPECT_NEAR(PassMinutesLeft(), 15, 1e-6);
  // The old key must go once it is converted. Otherwise the next start would turn the 15 into a
  // new expiry again.
  EXPECT_FALSE(Store::HasKey("Inv.pass"));

  wallet.reset();
  // The restart takes 60 seconds, so 15 - 1 = 14 minutes are left.
  app.Restart(60);
  EXPECT_NEAR(PassMinutesLeft(), 14, 1e-6);
}

TEST_F(InventoryTest, TransfersWhatWasStagedWhateverTheSourceGaveUp) {
  Pouch pouch;
  wallet->Add<Coins>(3);
  // The source holds 3 and stops at 0, yet the full staged 5 arrives.
  wallet->Transfer<Coins>(5)->To(pouch, "trade");
  EXPECT_EQ(wallet->Get<Coins>(), 0);
  EXPECT_EQ(pouch.Get<Coins>(), 5);

  wallet->Add<Coins>(4);
  wallet->Add<Stars>(2);
  wallet->Add<Gems>(1);
  wallet->TransferAll()->To(pouch);
  // The 5 from the first transfer plus the 4 now. Stars stand at their default of 2, which leaves
  // nothing above it to move.
  EXPECT_EQ(pouch.Get<Coins>(), 9);
  EXPECT_EQ(pouch.Get<Gems>(), 1);
  EXPECT_EQ(pouch.Get<Stars>(), 0);
  EXPECT_EQ(wallet->Get<Stars>(), 2);
}

TEST_F(InventoryTest, StagesWithinTheItemsBoundsAndOnlyWhatLiesAboveTheDefault) {
  Pouch pouch;
  wallet->Add<Coins>(5);
  wallet->Transfer<Coins>(-3)->To(pouch);
  EXPECT_EQ(wallet->Get<Coins>(), 5) << "a negative transfer stages nothing below the minimum";
  EXPECT_EQ(pouch.Get<Coins>(), 0);

  wallet->Add<Stars>(7);
  // Holding 7 with a default of 2 leaves 5 to move.
  wallet->TransferAll<Stars>()->To(pouch);
  EXPECT_EQ(wallet->Get<Stars>(), 2);
  EXPECT_EQ(pouch.Get<Stars>(), 5);
}

TEST_F(InventoryTest, LogsTheChangesOfLoggableItemsThatHaveAReason) {
  wallet->Add<Gems>(7);
  wallet->Add<Gems>(5, "reward");
  wallet->Add<Coins>(5, "quest");
  // The total of 12 is 7 + 5. The first change had no reason, and Coins are not loggable, so
  // neither of those is written.
  EXPECT_TRUE(app.Logged("gem is changed by 5 to 12 because of reward"));
  EXPECT_FALSE(app.Logged("because of quest"));
  EXPECT_FALSE(app.Logged("gem is changed by 7"));
}

TEST_F(InventoryTest, NamesItemsByTypeObjectAndByName) {
  // The name is the namespace path without its first part, joined by dots, with the anonymous
  // namespace written out.
  const std::string coins = "Vorn.Brask.Inventory.Sample.(anonymous namespace).Coins";
  wallet->Add(coins, 4);
  wallet->Add(std::type_index(typeid(Coins)), 1);
  EXPECT_EQ(wallet->Get(coins), 5);
  EXPECT_TRUE(wallet->Has(std::type_index(typeid(Coins))));
  Pouch pouch;
  wallet->Transfer(coins, 2)->To(pouch);
  EXPECT_EQ(wallet->Get<Coins>(), 3);
  EXPECT_EQ(pouch.Get<Coins>(), 2);

  try {
    wallet->Get(std::type_index(typeid(std::string)));
    FAIL() << "found a text";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), ::testing::EndsWith(" is not a inventory item. Derive it from BaseInventoryItem."));
  }
  try {
    wallet->Get("Nowhere.Coins");
    FAIL() << "found a missing type";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Couldn't find specified item type");
  }
  EXPECT_THROW(wallet->Add("Nowhere.Coins", 1), std::invalid_argument);
}

}  // namespace
}  // namespace Glimmet::Vorn::Brask::Inventory::Sample
