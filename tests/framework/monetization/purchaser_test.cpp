/*
 * Takes purchaser back-ends from Init through BuyProduct to the callback, and checks what each end
 * leaves behind: the grant, the ids in Store, the analytics events and the released game.
 * InstantPurchaser tests the shared base class, with the tests calling the store's answers by
 * hand. The other fixtures run real back-ends over test stores that are steered through Settings,
 * so a setting has to be made before the Init or purchase that it should affect. The fixtures
 * build on each other: PurchaserTest starts the framework, StorePurchaserTest adds a store, and
 * SamsungPurchaserTest adds a second one.
 */
#include "framework/monetization/iap/purchaser.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/data_module.h"
#include "framework/monetization/iap/main_purchaser.h"
#include "framework/monetization/iap/samsung_purchaser.h"
#include "framework/monetization/iap/yoo_kassa_purchaser.h"
#include "platform/analytics/analytics_stand_in.h"
#include "platform/samsung_store/samsung_store_stand_in.h"
#include "platform/sdk.h"
#include "platform/store/store_stand_in.h"
#include "support/sdk_log.h"
#include "support/test_app.h"

namespace Glimmet::Vorn::Ostrel::IAP {
namespace {

using Core::AppPauseTracker;
using Core::PauseReason;
using Core::Internal::Initializer;
using testing::ElementsAre;
using testing::IsEmpty;

/// A back-end that sells at once whatever it is asked to, or fails with the result it is given.
class InstantPurchaser final : public BasePurchaserController {
 public:
  void RestorePurchases(RestoreCallback /*callback*/) override {}
  std::string GetProductPriceString(const std::string& /*productId*/) override { return {}; }
  float GetProductPrice(const std::string& /*productId*/) override { return 0; }

  std::optional<IAPAttemptResult> failWith;
  // Counts the purchases that got as far as the back-end, so one refused earlier leaves it
  // unchanged.
  int started = 0;
  using BasePurchaserController::purchaseCounts;

 protected:
  // Finishes within the call, so a test can buy straight after Init without stepping the app.
  void InitInternal(std::vector<ProductRef> products) override {
    AddToCatalogue(products);
    Initialized = true;
    Initializing = false;
  }
  // Leaves the purchase open: a test ends it by calling OnPurchaseSucceeded or OnPurchaseFailed,
  // and can look at the held game in between.
  void BuyProductInternal(const std::string& /*productId*/, PurchaseCallback /*callback*/) override { ++started; }
};

class PurchaserTest : public testing::Test {
 protected:
  PurchaserTest() {
    Data::RegisterBackEnds();
    Platform::Sdk<Platform::AnalyticsSdk>::Link<Platform::AnalyticsStandIn>();
    Initializer::SplashInitializeSystems();
    Initializer::EarlyInitializeSystems();
    Initializer::LateInitializeSystems();
    Core::Internal::UIElements::RegisterTemplates();
    Core::Log::SetLogRate(Core::LogLevel::Info);
    app.Step();
  }

  // Products made here share one counter, so `grants` is the total over all of them. The grant
  // refers to the fixture, which therefore has to outlive the product.
  ProductRef Product(std::string id, ProductType type = ProductType::NonConsumable) {
    auto product = std::make_shared<VornProduct>(std::move(id), type, 4.99f, [this] { ++grants; }, [] {});
    return product;
  }

  // Holding the game takes two things at once: the visible blocker and the Purchase flag among the
  // reasons for the pause, which may be combined with other reasons.
  static bool IsBlocking() {
    return Core::Internal::UIElements::LoadingBlocker().IsActiveSelf() &&
           HasAny(AppPauseTracker::PauseReason(), PauseReason::Purchase);
  }

  TestApp app;
  int grants = 0;
};

TEST_F(PurchaserTest, APurchaseHoldsTheGameUntilEitherEndAndCallsBackOnce) {
  InstantPurchaser shop;
  shop.Init({Product("a")});
  std::vector<std::string> heard;
  shop.BuyProduct("a", [&](IAPAttemptResult result) { heard.push_back("first " + EnumName(result)); });
  // Buying the same id again before the first purchase has ended replaces its callback, so the one
  // success below is heard by the second caller alone.
  shop.BuyProduct("a", [&](IAPAttemptResult result) { heard.push_back("second " + EnumName(result)); });
  EXPECT_TRUE(IsBlocking());
  shop.OnPurchaseSucceeded("a", false);
  EXPECT_FALSE(IsBlocking());
  EXPECT_THAT(heard, ElementsAre("second Succeeded"));
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Glimmet::Store::GetString("OSK.NonConsumables"), "a");

  // A callback that buys again is not dropped with the entry of the purchase that called it.
  shop.BuyProduct("a", [&](IAPAttemptResult) {
    shop.BuyProduct("a", [&](IAPAttemptResult r) { heard.push_back("again " + EnumName(r)); });
  });
  // The failure runs the outer callback, which starts the next purchase while this one is still
  // being wound up. The game must be held afterwards, so the release for the failed purchase has
  // to come before the callback.
  shop.OnPurchaseFailed("a", IAPAttemptResult::UserCancelled, "no");
  EXPECT_TRUE(IsBlocking());
  shop.OnPurchaseSucceeded("a", false);
  EXPECT_THAT(heard.back(), "again Succeeded");
}

TEST_F(PurchaserTest, RefusalsBeforeTheStorePassThroughTheWholeFailure) {
  PurchaserPlaceholder placeholder;
  placeholder.Init({Product("a")});
  // A repeated Init must do no harm; the placeholder still answers with NotInitialized.
  placeholder.Init({Product("a")});
  std::optional<IAPAttemptResult> heard;
  placeholder.BuyProduct("a", [&](IAPAttemptResult result) { heard = result; });
  EXPECT_EQ(heard, IAPAttemptResult::NotInitialized);
  EXPECT_FALSE(IsBlocking());
  EXPECT_EQ(placeholder.GetProductPriceString("a"), "Not Available");

  InstantPurchaser shop;
  // The empty id and the repeated one are left out, so three products make a catalogue of one.
  shop.Init({Product("a"), Product(""), Product("a")});
  EXPECT_EQ(shop.Catalogue().size(), 1U);
  shop.BuyProduct("b", [&](IAPAttemptResult result) { heard = result; });
  EXPECT_EQ(heard, IAPAttemptResult::Unregistered);
  // An id outside the catalogue is turned away before BuyProductInternal is reached.
  EXPECT_EQ(shop.started, 0);
  // Refused attempts are tracked too, with the number of the result as status: -10 for
  // NotInitialized and -30 for Unregistered.
  EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"),
              ElementsAre(R"(IAP_Attempt {"productId":"a","status":-10,"store":"PlayStore"})",
                          R"(IAP_Attempt {"productId":"b","status":-30,"store":"PlayStore"})"));
}

TEST_F(PurchaserTest, RevenueGoesOutOnceWithTheNetShareAndTheRecordKeepsItInUtc) {
  InstantPurchaser shop;
  const ProductRef product = Product("a");
  // Changes only the price in the shop's currency. The 4.99 given to the constructor stays behind
  // as the dollar price, so the two can be told apart below.
  product->Price = 5.49f;
  shop.Init({product});
  shop.SendToAnalytics("GPA..3", "a", false);
  // The next two calls use an id outside the catalogue. After them the purchase count and the
  // record both still stand at one.
  shop.SendToAnalytics("GPA..x", "unknown", false);
  shop.OnPurchaseSucceeded("unknown", false);
  EXPECT_EQ(BasePurchaserController::GetPurchaseCount(), 1);
  const std::vector<PurchaseData> record = shop.GetLastPurchases(5);
  ASSERT_EQ(record.size(), 1U);
  EXPECT_EQ(record[0].DateTime.Kind(), DateTimeKind::Utc);
  // The record keeps the dollar price of 4.99, not the 5.49 that was set above.
  EXPECT_EQ(record[0].Price, 4.99f);
  // The packed form of a UTC date sets bit 62.
  EXPECT_THAT(Glimmet::Store::GetString("OSK.IAP.LastPurchase"),
              testing::HasSubstr(fmt::format("\"d\":\"{}\"", record[0].DateTime.ToBinary())));
  EXPECT_EQ(record[0].DateTime.ToBinary() >> 62, 1);
  // Reporting revenue pays nothing out; only a purchase that succeeds runs the grant.
  EXPECT_EQ(grants, 0);
  // The store's share of both prices, and the count that the transaction id carries.
  const auto revenueEvents = [] {
    std::vector<std::string> events = SdkEvents("analytics", "IAP");
    // Keeps the events named exactly IAP and drops longer names such as IAP_Attempt.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("IAP {"); });
    return events;
  };
  const std::vector<std::string> revenue = revenueEvents();
  ASSERT_EQ(revenue.size(), 1U);
  // Skips the four characters of the name and the space after it, which leaves the JSON.
  const nlohmann::json sent = nlohmann::json::parse(revenue[0].substr(4));
  // 65 percent is left after the store's share: 5.49 gives about 3.57 for `value`, and 4.99 gives
  // about 3.24 for `usd`.
  EXPECT_FLOAT_EQ(sent["value"].get<float>(), 5.49f * 0.65f);
  EXPECT_FLOAT_EQ(sent["usd"].get<float>(), 4.99f * 0.65f);
  // The id ends in ..3, and 3 + 2 = 5.
  EXPECT_EQ(sent["count"], 5);

  // A count that the store gives wins over the transaction id's.
  shop.purchaseCounts["a"] = 7;
  shop.SendToAnalytics("GPA..3", "a", false);
  EXPECT_THAT(revenueEvents().back(), testing::HasSubstr(R"("count":7)"));
}

TEST_F(PurchaserTest, TheTransactionIdCarriesTheCount) {
  // The count is the first number after the double dot plus two: A..3 gives 5, A..1..2 reads the 1
  // and gives 3, and ..0 gives 2. An id without a readable number there counts as the first
  // payment, 1.
  for (const auto& [id, count] :
       std::vector<std::pair<std::string, int>>{{"A..3", 5}, {"A..1..2", 3}, {"A..x", 1}, {"A", 1}, {"..0", 2}}) {
    EXPECT_EQ(CountFromTransactionId(id), count) << id;
  }
}

TEST_F(PurchaserTest, AnUnreadableRecordStartsAgainAndOldRecordsAreDropped) {
  // The JSON breaks off after a key. Reading it has to give an empty list and must not throw.
  Glimmet::Store::SetString("OSK.IAP.LastPurchase", "[{\"i\":");
  InstantPurchaser broken;
  EXPECT_THAT(broken.GetLastPurchases(3), IsEmpty());

  // Three months and a day ago, which is old enough to be dropped, while the record dated now
  // stays.
  const DateTime old = DateTime::UtcNow().AddMonths(-3).AddDays(-1);
  Glimmet::Store::SetString("OSK.IAP.LastPurchase",
                            fmt::format(R"([{{"i":"b","t":"2","p":1,"d":"{}"}},{{"i":"a","t":"1","p":1,"d":"{}"}}])",
                                        DateTime::UtcNow().ToBinary(), old.ToBinary()));
  InstantPurchaser shop;
  ASSERT_EQ(shop.GetLastPurchases(5).size(), 1U);
  // The old record also disappears from Store, so it isn't merely filtered out of the answer.
  EXPECT_THAT(Glimmet::Store::GetString("OSK.IAP.LastPurchase"), testing::Not(testing::HasSubstr("\"a\"")));
}

TEST_F(PurchaserTest, ASubscriptionIsStoredOnceAndRevokedWithItsExpiration) {
  InstantPurchaser shop;
  int expired = 0;
  shop.Init({std::make_shared<VornProduct>("s", ProductType::Subscription, 1.f, [] {}, [&] { ++expired; })});
  shop.OnPurchaseSucceeded("s", true);
  // The second success for the same id doesn't store it again, though each of the two sends its
  // own event.
  shop.OnPurchaseSucceeded("s", true);
  EXPECT_EQ(Glimmet::Store::GetString("OSK.Subscriptions"), "s");
  EXPECT_EQ(SdkEvents("analytics", "first_time_subscription").size(), 2U);
  // Revoking runs the product's expiration callback and takes the id out of the stored
  // subscriptions, which leaves the player unsubscribed.
  shop.RevokeSubscriptions(BasePurchaserController::GetPurchasedSubscriptions(), {"s"});
  EXPECT_EQ(expired, 1);
  EXPECT_FALSE(BasePurchaserController::IsSubscribed());
}

TEST_F(PurchaserTest, ASubscriptionWithoutAnExpirationIsRefused) {
  // The constructor reports the missing callback in the log and leaves the id empty instead of
  // throwing. Init leaves out products with an empty id, so this one can't be sold.
  const VornProduct refused("s", ProductType::Subscription, 1.f, [] {});
  EXPECT_TRUE(refused.Id.empty());
  EXPECT_TRUE(app.Logged("An expiration event is needed for purchases of subscription type"));
}

TEST_F(PurchaserTest, TheSpinnerStepsBackwardsTwelveTimesATurnAndStandsStillWithTheGame) {
  Node& blocker = Core::Internal::UIElements::LoadingBlocker();
  blocker.SetActive(true);
  const Ref<Node> spinner = blocker.Find("LoadingIndicator");
  ASSERT_TRUE(spinner);
  // 480 degrees a second: 8 a frame, shown in steps of 30.
  for (const auto& [frames, degrees] : std::vector<std::pair<int, float>>{{3, 0}, {1, -30}, {4, -60}, {37, 0}}) {
    app.Step(frames);
    EXPECT_EQ(spinner->LocalRotation().z, degrees) << frames;
  }
  // Four more frames make 32 degrees, shown as -30, and that angle must stay through the 30 frames
  // at time scale zero.
  app.Step(4);
  Time::SetScale(0);
  app.Step(30);
  EXPECT_EQ(spinner->LocalRotation().z, -30);
  // The time scale is static state, so it is put back for whatever runs next.
  Time::SetScale(1);
}

/// The store back-end over the test store.
class StorePurchaserTest : public PurchaserTest {
 protected:
  StorePurchaserTest() {
    // The account file lies in the app's data folder, where a test can also write receipts before
    // the shop starts.
    Settings::Set("sdk.store.account", (app.DataFolder() / "account").string());
    Platform::Sdk<Platform::StoreSdk>::Link<Platform::StoreStandIn>();
  }

  void Start(std::vector<ProductRef> products) {
    shop.Init(std::move(products));
    // This store answers some time after Init, so the app is stepped until the purchaser reports
    // that it is ready.
    ASSERT_TRUE(app.StepUntil([&] { return shop.Initialized; }, 5));
  }

  /// Presses a button of the store's sheet; false when none shows.
  bool PressSheet(std::string_view name) {
    for (const Ref<RectTransform>& rect : SceneTree::Get().FindAll<RectTransform>()) {
      if (rect->GetNode().Name() != name) continue;
      EventSystem::SendPointerClick(rect->GetNode(), {});
      // Gives the click a few frames to take effect, then leaves the loop at once, as the sheet's
      // nodes may be gone by now.
      app.Step(3);
      return true;
    }
    return false;
  }

  // Returns what the callback heard, or nothing if it wasn't called. The callback writes to a
  // local of this function, so the purchase has to end before Buy returns. An empty name presses
  // no button.
  std::optional<IAPAttemptResult> Buy(std::string_view button) {
    std::optional<IAPAttemptResult> heard;
    shop.BuyProduct("noads", [&](IAPAttemptResult result) { heard = result; });
    app.Step(2);
    EXPECT_TRUE(IsBlocking());
    if (!button.empty()) EXPECT_TRUE(PressSheet(button));
    app.Step(3);
    return heard;
  }

  // As a member of the derived fixture it is destroyed before the app and the `grants` counter
  // that its products refer to.
  Internal::Main::MainPurchaser shop;
};

TEST_F(StorePurchaserTest, TheStoresPriceReplacesTheDollarPriceInTheCallersRecord) {
  // The price for other is not a number, so that product keeps its 4.99.
  Settings::Set("sdk.store.prices", "noads=10.49,other=oops");
  Settings::Set("sdk.store.currency", "EUR");
  Settings::Set("sdk.store.unlisted", "retired");
  // A product that the store does not list keeps its price, and those after it are still updated.
  const ProductRef retired = Product("retired");
  const ProductRef noAds = Product("noads");
  const ProductRef other = Product("other");
  Start({retired, noAds, other});
  EXPECT_EQ(retired->Price, 4.99f);
  EXPECT_EQ(noAds->Price, 10.49f);
  EXPECT_EQ(other->Price, 4.99f);
  EXPECT_EQ(shop.GetProductPriceString("noads"), "10.49 EUR");
  // An id that is not in the catalogue gets a negative marker price in the store's currency, not
  // an empty string.
  EXPECT_EQ(shop.GetProductPriceString("missing"), "-0.02 EUR");
}

TEST_F(StorePurchaserTest, BuyGrantsOnceAndTheStoreKeepsIt) {
  Start({Product("noads")});
  EXPECT_EQ(Buy("StoreBuy"), IAPAttemptResult::Succeeded);
  EXPECT_FALSE(IsBlocking());
  EXPECT_EQ(grants, 1);
  // The sale is confirmed to the store exactly once.
  EXPECT_EQ(SdkCalls("store", "processed").size(), 1U);
  std::optional<RestorePurchasesResult> restored;
  shop.RestorePurchases([&](RestorePurchasesResult result) { restored = result; });
  app.Step(3);
  EXPECT_EQ(restored, RestorePurchasesResult::Succeeded);
  // Restoring runs the grant again, 1 + 1 = 2, but the id is still stored only once. A grant
  // therefore has to bear being repeated.
  EXPECT_EQ(grants, 2);
  EXPECT_EQ(Glimmet::Store::GetString("OSK.NonConsumables"), "noads");
}

TEST_F(StorePurchaserTest, EveryOtherEndReleasesTheGame) {
  Settings::Set("sdk.store.unavailable", "other");
  Start({Product("noads"), Product("other")});
  // The product stays for sale after each failed end, so the same shop can serve every case in
  // turn.
  EXPECT_EQ(Buy("StoreCancel"), IAPAttemptResult::UserCancelled);
  for (const auto& [reason, result] : std::vector<std::pair<std::string, IAPAttemptResult>>{
           {"PaymentDeclined", IAPAttemptResult::PaymentDeclined}, {"Unknown", IAPAttemptResult::Unknown}}) {
    // Makes the purchase fail after Buy has been pressed, with the reason set on the next line.
    Settings::Set("sdk.store.fail", "purchase");
    Settings::Set("sdk.store.failure", reason);
    EXPECT_EQ(Buy("StoreBuy"), result);
  }
  // The failure has to be switched off first, so that the pending state decides the next result.
  Settings::Set("sdk.store.fail", "");
  Settings::Set("sdk.store.pending", "true");
  // A pending payment ends the attempt for the caller and releases the game, but grants nothing
  // yet.
  EXPECT_EQ(Buy("StoreBuy"), IAPAttemptResult::ExistingPurchasePending);
  std::optional<IAPAttemptResult> heard;
  shop.BuyProduct("other", [&](IAPAttemptResult result) { heard = result; });
  // Heard without a step of the app: an unavailable product is refused inside BuyProduct, before
  // any sheet shows.
  EXPECT_EQ(heard, IAPAttemptResult::NotFoundOrNotAvailable);
  EXPECT_FALSE(IsBlocking());
  EXPECT_EQ(grants, 0);
}

TEST_F(StorePurchaserTest, AFailedStartCanBeTriedAgain) {
  Settings::Set("sdk.store.fail", "initialize");
  shop.Init({Product("noads")});
  // A failed start has to clear Initializing while Initialized stays false. Otherwise the second
  // Init below could be taken for one already running or done.
  EXPECT_TRUE(app.StepUntil([&] { return !shop.Initializing; }, 5));
  EXPECT_FALSE(shop.Initialized);
  EXPECT_THAT(SdkEvents("analytics", "iap_init_failure"),
              ElementsAre(R"(iap_init_failure {"reason":"PurchasingUnavailable"})"));
  Settings::Set("sdk.store.fail", "");
  Start({Product("noads")});
}

TEST_F(StorePurchaserTest, AStoredSubscriptionWithoutAReceiptIsRevokedAndItsTrialCountsAsUsed) {
  // The store holds the receipt of one of the two that the device remembers.
  ASSERT_TRUE(Files::Write(app.DataFolder() / "account", "live\tGPA.1\towned\n"));
  Glimmet::Store::SetString("OSK.Subscriptions", "live,lapsed");
  std::vector<std::string> expired;
  const auto subscription = [&](const std::string& id) {
    // Copies the id, because the callback outlives the parameter it comes from.
    return std::make_shared<VornProduct>(id, ProductType::Subscription, 2.f, [] {}, [&, id] { expired.push_back(id); });
  };
  Start({subscription("live"), subscription("lapsed")});
  // The check against the receipts can finish after the shop has become ready, hence the second
  // wait.
  EXPECT_TRUE(app.StepUntil([&] { return !expired.empty(); }, 2));
  EXPECT_THAT(expired, ElementsAre("lapsed"));
  EXPECT_THAT(BasePurchaserController::GetPurchasedSubscriptions(), ElementsAre("live"));
  EXPECT_EQ(Glimmet::Store::GetString("OSK.ExpiredSubscriptions"), "lapsed");
  EXPECT_THAT(SdkEvents("analytics", "subscription_expired"),
              ElementsAre(R"(subscription_expired {"product":"lapsed"})"));
  // An id among the expired subscriptions has used its trial. The one still held is not on that
  // list, so its trial counts as available.
  EXPECT_FALSE(shop.FreeTrialAvailable("lapsed"));
  EXPECT_TRUE(shop.FreeTrialAvailable("live"));
}

TEST_F(PurchaserTest, ARedirectPaymentIsAskedForInRoublesAsSingleFigures) {
  const VornProduct product("noads", ProductType::NonConsumable, 4.99f, {});
  // The price of 4.99 is asked for as 499 roubles, a hundred times the figure. The amount and
  // `capture` are both sent as strings, so the comparison covers the exact text.
  EXPECT_EQ(YooKassaPurchaser::PaymentRequestJson(product),
            R"({"amount":{"value":"499","currency":"RUB"},"capture":"True","confirmation":{"type":"redirect",)"
            R"("return_url":""},"description":"noads"})");
  YooKassaPurchaser shop;
  shop.Init({Product("noads")});
  EXPECT_EQ(shop.Currency, "RUB");
  EXPECT_EQ(shop.GetProductPriceString("noads"), "499.00 RUB");
  // An unlisted id gets the same marker as in the main store, here in roubles.
  EXPECT_EQ(shop.GetProductPriceString("other"), "-0.02 RUB");
}

/// The second store's back-end over its test shop.
class SamsungPurchaserTest : public StorePurchaserTest {
 protected:
  // The base is reused for PressSheet and the app. The test shop's items are set here, before a
  // test calls Init; the price of odd is deliberately not a number.
  SamsungPurchaserTest() {
    Platform::Sdk<Platform::SamsungStoreSdk>::Link<Platform::SamsungStoreStandIn>();
    Internal::Samsung::SamsungPurchaser::RegisterTemplate();
    Core::ResourceData::Instance().SamsungIAP = "Ostrel.SamsungIAP";
    Settings::Set("sdk.samsung_store.items", "noads=9.99,sub=2.50,odd=n/a");
    Settings::Set("sdk.samsung_store.currency", "EUR");
  }

  // Stands in for Buy, which works on the base fixture's shop. It leaves the check for the held
  // game to the caller.
  std::optional<IAPAttemptResult> BuyFromShop(std::string_view button) {
    std::optional<IAPAttemptResult> heard;
    shop.BuyProduct("noads", [&](IAPAttemptResult result) { heard = result; });
    app.Step(2);
    if (!button.empty()) EXPECT_TRUE(PressSheet(button));
    app.Step(3);
    return heard;
  }

  // Hides the member of the same name in the base, so Start and Buy still refer to the main
  // purchaser and must not be used for this one.
  Internal::Samsung::SamsungPurchaser shop;
};

TEST_F(SamsungPurchaserTest, SellsWithTheShopsPricesAndRevokesOnlyWhatIsNotOwned) {
  // The shop owns neither id, so both are forgotten, but only sub has a product with an expiration
  // callback. That is why `expired` ends at 1.
  Glimmet::Store::SetString("OSK.Subscriptions", "sub,gone");
  int expired = 0;
  shop.Init({Product("noads"),
             std::make_shared<VornProduct>("sub", ProductType::Subscription, 2.f, [] {}, [&] { ++expired; })});
  ASSERT_TRUE(app.StepUntil([&] { return shop.Initialized; }, 5));
  app.Step(2);
  EXPECT_EQ(shop.GetProductPriceString("noads"), "9.99 EUR");
  // A listed item whose price can't be read costs 0 in the shop's currency, while an id that isn't
  // listed gets -0.01 in dollars.
  EXPECT_EQ(shop.GetProductPrice("odd"), 0);
  EXPECT_EQ(shop.GetProductPriceString("odd"), "0.00 EUR");
  EXPECT_EQ(shop.GetProductPriceString("other"), "-0.01 USD");
  EXPECT_EQ(BasePurchaserController::GetPurchasedSubscriptions(), std::vector<std::string>{});
  EXPECT_EQ(expired, 1);

  EXPECT_EQ(BuyFromShop("StoreCancel"), IAPAttemptResult::UserCancelled);
  EXPECT_FALSE(IsBlocking());
  EXPECT_EQ(BuyFromShop("StoreBuy"), IAPAttemptResult::Succeeded);
  EXPECT_EQ(grants, 1);
  // The cancelled attempt before the sale is not counted.
  EXPECT_EQ(BasePurchaserController::GetPurchaseCount(), 1);
  std::optional<RestorePurchasesResult> restored;
  shop.RestorePurchases([&](RestorePurchasesResult result) { restored = result; });
  // This back-end answers within the call and finds nothing to restore, even after a sale.
  EXPECT_EQ(restored, RestorePurchasesResult::NothingToRestore);
}

TEST_F(SamsungPurchaserTest, AnOwnedListThatFailedRevokesNothing) {
  // A list that could not be fetched says nothing about ownership. If it were read as an empty
  // list, a paying subscriber would lose the subscription.
  Settings::Set("sdk.samsung_store.fail", "owned");
  Glimmet::Store::SetString("OSK.Subscriptions", "sub");
  shop.Init({std::make_shared<VornProduct>("sub", ProductType::Subscription, 2.f, [] {}, [] {})});
  ASSERT_TRUE(app.StepUntil([&] { return shop.Initialized; }, 5));
  app.Step(2);
  EXPECT_THAT(BasePurchaserController::GetPurchasedSubscriptions(), ElementsAre("sub"));
}

TEST_F(SamsungPurchaserTest, AnAnswerWithoutAResultEndsThePurchaseUnderWay) {
  shop.Init({Product("noads")});
  ASSERT_TRUE(app.StepUntil([&] { return shop.Initialized; }, 5));
  std::optional<IAPAttemptResult> heard;
  shop.BuyProduct("noads", [&](IAPAttemptResult result) { heard = result; });
  // Passes an empty answer in directly, before the app has stepped, so the purchase is still under
  // way.
  shop.OnPayment({});
  EXPECT_EQ(heard, IAPAttemptResult::Unknown);
  EXPECT_FALSE(IsBlocking());
  // Once it has ended, a stray answer reports nothing more.
  shop.OnPayment({});
  EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"), testing::SizeIs(1));
}

TEST_F(SamsungPurchaserTest, AFailedStartLetsAnotherTry) {
  Settings::Set("sdk.samsung_store.fail", "details");
  shop.Init({Product("noads")});
  EXPECT_TRUE(app.StepUntil([&] { return !shop.Initializing; }, 5));
  EXPECT_FALSE(shop.Initialized);
  // The shop's own message is carried into the log.
  EXPECT_TRUE(app.Logged("Initialization failed: The test shop was set to fail"));
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::IAP
