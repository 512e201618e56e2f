#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "engine/net/url_opener.h"
#include "engine/store/store.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/iap/yoo_kassa_purchaser.h"
#include "framework/monetization/scripted_mediation.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/services/sdk_manager.h"
#include "game/services/store/iap_controller.h"
#include "game/ui/manager/ui_manager.h"
#include "play/player.h"
#include "support/sdk_log.h"
#include "support/temp_folder.h"

namespace Glimmet {
namespace {

using Backend::Fault;
using Pexo::SDKManager;
using Vorn::Ostrel::IAP::YooKassaPurchaser;
using Vorn::Ostrel::Monetization::Ads;
using Vorn::Ostrel::Monetization::BottomArea;
using Vorn::Ostrel::Monetization::Internal::ScriptedInterstitial;
using Vorn::Ostrel::Monetization::Internal::ScriptedMediation;

constexpr std::string_view kNoAdsRule =
    R"(backend.remote_config.PEXO_no_ads={"buttonLevel":3,"popupLevel":-1,"dependency":0})";

/// Someone at the main menu after `levelsWon` levels, with a store account of their own.
Player Shopper(const TempFolder& account, int levelsWon, std::vector<std::string> settings = {}) {
  settings.push_back("sdk.store.account=" + (account.Path() / "account").string());
  settings.emplace_back(kNoAdsRule);
  Player player(std::move(settings));
  player.Do("step 1").Do(fmt::format("put PEXO_RegularLevel {}", levelsWon)).Do("until status MainMenu").Wait(1);
  return player;
}

bool OwnsNoAds() {
  return SDKManager::UserData::HasPermanentNoAds() &&
         Store::GetString("OSK.NonConsumables") == "com.pexogames.differences.noads";
}

TEST(StorePurchase, TheButtonComesAtItsLevelAndABuyEndsTheAdsForGood) {
  const TempFolder account;
  EXPECT_FALSE(Shopper(account, 2).IsOffered("NoAds"));

  Player player = Shopper(account, 3);
  player.Press("NoAds").Press("Buy").Wait(0.5);
  EXPECT_FALSE(player.IsOffered("Buy"));
  EXPECT_TRUE(player.Sees("TEST STORE - no money is taken"));
  player.Press("StoreBuy").Wait(0.5);
  // As a store does, it says how the payment went, for a moment.
  EXPECT_TRUE(player.Sees("TEST STORE - Payment successful"));
  player.Wait(2.5);
  EXPECT_FALSE(player.Sees("TEST STORE - Payment successful"));
  EXPECT_TRUE(OwnsNoAds());
  EXPECT_EQ(player.State().popup, "None");
  EXPECT_FALSE(player.IsOffered("NoAds"));
  EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"), testing::ElementsAre(testing::HasSubstr("\"status\":1")));

  player.Restart().Do("until status MainMenu").Wait(1);
  EXPECT_TRUE(OwnsNoAds());
  EXPECT_FALSE(player.IsOffered("NoAds"));
  EXPECT_EQ(Store::GetInt("OSK.IAP.PurchaseCount"), 1);
  // The next run restores through the store too.
  std::optional<Vorn::Ostrel::IAP::RestorePurchasesResult> restored;
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(1);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::Succeeded);
}

TEST(StorePurchase, TheSheetShowsTheProductAndItsPriceInTheDevicesLanguageOnEveryPlatform) {
  for (const auto& [platform, language, buy, title, cancel, price] :
       std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>>{
           {"Android", "English", "Buy", "No ads", "Cancel", "9.99 USD"},
           {"IOS", "German", "Kaufen", "Keine Werbung", "Abbrechen", "9,99 USD"}}) {
    SCOPED_TRACE(platform);
    const TempFolder account;
    Player player = Shopper(account, 3, {"app.platform=" + platform, "device.language=" + language});
    player.Press("NoAds").Wait(0.5);
    // The game and the store's sheet both write the price as the device's language does.
    EXPECT_TRUE(player.Sees(buy + " " + price));
    player.Press("Buy").Wait(0.5);
    for (const std::string& text : {title, price, buy, cancel}) EXPECT_TRUE(player.Sees(text)) << text;
    EXPECT_FALSE(player.Sees(SDKManager::IAP::GetProductId(Pexo::IAPProduct::NoAds)));
  }
}

TEST(StorePurchase, RevenueGoesOutOnceAtTheNetShareOfTheLocalAndDollarPrices) {
  const TempFolder account;
  Player player =
      Shopper(account, 3, {"sdk.store.prices=com.pexogames.differences.noads=5.49", "sdk.store.currency=EUR"});
  player.Press("NoAds").Press("Buy").Press("StoreBuy").Wait(2);
  ASSERT_TRUE(OwnsNoAds());
  const auto params = [](std::string_view sdk, std::string_view name) {
    std::vector<nlohmann::json> found;
    for (const std::string& event : SdkEvents(sdk, name)) {
      if (event.starts_with(std::string(name) + " ")) found.push_back(nlohmann::json::parse(event.substr(name.size())));
    }
    return found;
  };
  // The framework's revenue event carries the store's share; the game's own event has its default price.
  const std::vector<nlohmann::json> revenue = params("analytics", "IAP");
  ASSERT_THAT(revenue, testing::SizeIs(2));
  EXPECT_FLOAT_EQ(revenue[0]["value"].get<float>(), 5.49f * 0.65f);
  EXPECT_FLOAT_EQ(revenue[0]["usd"].get<float>(), 9.99f * 0.65f);
  EXPECT_EQ(revenue[0]["currency"], "EUR");
  EXPECT_EQ(revenue[0]["count"], 1);
  const std::vector<nlohmann::json> attributed = params("attribution", "af_purchase");
  ASSERT_THAT(attributed, testing::SizeIs(1));
  EXPECT_EQ(attributed[0]["af_revenue"], "3.5685");
  EXPECT_EQ(attributed[0]["af_currency"], "EUR");
  EXPECT_EQ(attributed[0]["af_receipt_id"], revenue[0]["transaction_id"]);
  // The whole dollar price is the player's purchase total.
  EXPECT_THAT(SdkCalls("analytics", "user_property"),
              testing::IsSupersetOf({testing::HasSubstr(R"("name":"iap_count","value":"1")"),
                                     testing::HasSubstr(R"("name":"totalPurchased","value":"9.98999977111816")")}));
}

TEST(StorePurchase, EachNewSessionPutsTheLastOnesPurchaseCountInFrontOfTheVelocity) {
  const TempFolder account;
  Player player = Shopper(account, 3);
  Store::SetString("OSK.IAP.SessionVelocity", "1234567890123456789012");
  player.Press("NoAds").Press("Buy").Press("StoreBuy").Wait(2);
  ASSERT_TRUE(OwnsNoAds());
  player.Restart(3600).Do("until status MainMenu").Wait(1);
  EXPECT_EQ(Store::GetString("OSK.IAP.SessionVelocity"), "11234567890123456789");
  player.Restart(3600).Do("until status MainMenu").Wait(1);
  EXPECT_EQ(Store::GetString("OSK.IAP.SessionVelocity"), "01123456789012345678");
  EXPECT_THAT(SdkCalls("analytics", "user_property"),
              testing::Contains(testing::HasSubstr(R"("name":"iap_session","value":"01123456789012345678")")));
}

TEST(StorePurchase, AStartOfflineWaitsForTheNetworkToOpenTheStore) {
  for (const auto& [settings, price] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{}, "9.99 USD"},
           {{"device.region=RU", "payments.shop_id=506751", "payments.secret_key=test_key"}, "999.00 RUB"}}) {
    SCOPED_TRACE(price);
    const TempFolder account;
    std::vector<std::string> all = settings;
    all.push_back("sdk.store.account=" + (account.Path() / "account").string());
    Player player(all);
    player.Do("network off").Do("until status Gameplay").Wait(3);
    EXPECT_FALSE(Vorn::Ostrel::IAP::Purchaser::Initialized());
    EXPECT_THAT(SdkCalls("store", "initialize_services"), testing::IsEmpty());
    player.Do("network on").Wait(3);
    EXPECT_TRUE(Vorn::Ostrel::IAP::Purchaser::Initialized());
    EXPECT_THAT(SdkCalls("store", "initialize_services"), testing::SizeIs(settings.empty() ? 1 : 0));
    EXPECT_EQ(SDKManager::IAP::GetProductPriceWithCurrency(Pexo::IAPProduct::NoAds), price);
  }
}

TEST(StorePurchase, TheIPhonesRestoreButtonAsksTheStore) {
  const TempFolder account;
  Player player = Shopper(account, 3, {"app.platform=IOS"});
  player.Press("OpenSettings").Press("RestorePurchase").Wait(1);
  EXPECT_THAT(SdkCalls("store", "restore"), testing::SizeIs(1));
  EXPECT_TRUE(player.IsOffered("OpenSettings"));
}

TEST(StorePurchase, ABuyEndsTheBannerAndTheInterstitials) {
  const TempFolder account;
  Player player({"sdk.store.account=" + (account.Path() / "account").string(), std::string(kNoAdsRule)});
  ScriptedMediation::Register();
  player.Do("step 1");
  Pexo::UserData::RegularLevel.Set(14);
  player.Play().Wait(1);
  ASSERT_TRUE(BottomArea::IsActive());

  player.Press("OpenSettings").Press("Home").Do("until status MainMenu").Wait(1);
  player.Press("NoAds").Press("Buy").Press("StoreBuy").Wait(2);
  ASSERT_TRUE(OwnsNoAds());
  player.Play().Wait(1);
  EXPECT_FALSE(BottomArea::IsActive());
  auto& interstitial = dynamic_cast<ScriptedInterstitial&>(Ads::Interstitial());
  interstitial.Load();
  player.Win().Wait(2);
  EXPECT_EQ(interstitial.sdk.shows, 0);
}

TEST(StorePurchase, AFreshInstallGetsItBackOnce) {
  const TempFolder account;
  Shopper(account, 3).Press("NoAds").Press("Buy").Press("StoreBuy").Wait(2);

  Player reinstalled = Shopper(account, 3);
  EXPECT_TRUE(OwnsNoAds());
  EXPECT_FALSE(reinstalled.IsOffered("NoAds"));
  // The framework's revenue event and the game's own, once each.
  const std::vector<std::string> events = SdkEvents("analytics", "IAP");
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& event) { return event.starts_with("IAP {"); }), 2);
  reinstalled.Restart().Wait(3);
  EXPECT_EQ(SdkCalls("store", "process_purchase").size(), 1U);
}

TEST(StorePurchase, CancelAndFailureLeaveAllAsItWas) {
  const TempFolder account;
  // The back key is the sheet's while it is open, as a store's window over the game's takes it: it cancels, and the
  // popup beneath stays.
  for (const auto& [setting, answer] :
       std::vector<std::pair<std::string, std::string>>{{"sdk.store.fail=", "press StoreCancel"},
                                                        {"sdk.store.fail=", "key Escape"},
                                                        {"sdk.store.fail=purchase", "press StoreBuy"},
                                                        {"sdk.store.pending=true", "press StoreBuy"}}) {
    SCOPED_TRACE(setting + " " + answer);
    Player player = Shopper(account, 3, {setting});
    player.Press("NoAds").Press("Buy").Do("until button StoreCancel");
    player.Do(answer).Wait(1);
    EXPECT_FALSE(player.IsOffered("StoreCancel"));
    EXPECT_EQ(player.State().popup, "NoAds");
    EXPECT_TRUE(player.IsOffered("Buy"));
    EXPECT_EQ(player.Sees("TEST STORE - Payment declined"), setting == "sdk.store.fail=purchase");
    EXPECT_EQ(player.Sees("TEST STORE - Payment pending"), setting == "sdk.store.pending=true");
    EXPECT_FALSE(OwnsNoAds());
    player.Press("PopupClose").Wait(1);
    EXPECT_TRUE(player.IsOffered("NoAds"));
  }
  // The payment that was waiting has gone through by the next start.
  Player later = Shopper(account, 3);
  EXPECT_TRUE(OwnsNoAds());
}

TEST(StorePurchase, AGrantClosesOnlyTheNoAdsPopup) {
  const TempFolder account;
  Player player = Shopper(account, 3);
  player.Press("OpenSettings").Wait(1);
  const Vorn::Ostrel::IAP::ProductRef noAds =
      Vorn::Ostrel::IAP::Purchaser::Instance().FindProduct("com.pexogames.differences.noads");
  ASSERT_TRUE(noAds);
  // The store delivers a purchase whenever it likes, also over another popup, and again once it is owned.
  noAds->OnCompletedBuying();
  player.Wait(1);
  noAds->OnCompletedBuying();
  player.Wait(1);
  EXPECT_EQ(player.State().popup, "Settings");
  EXPECT_TRUE(SDKManager::UserData::HasPermanentNoAds());
  // Delivered again while it is owned, it closes not even the popup that offers it.
  player.Do("key Escape").Do("until popup None");
  Pexo::UIManager::Instance->OpenPopup(Pexo::PopupName::NoAds);
  player.Do("until popup NoAds");
  noAds->OnCompletedBuying();
  player.Wait(1);
  EXPECT_EQ(player.State().popup, "NoAds");
  EXPECT_THAT(SdkEvents("analytics", "IAP"),
              testing::IsSupersetOf({testing::HasSubstr(R"("restore_purchase":"False")"),
                                     testing::HasSubstr(R"("restore_purchase":"True")")}));
}

TEST(StorePurchase, ThePopupOffersItOnceAtItsLevel) {
  Player player = Player::BeforeLevel(
      5, {R"(backend.remote_config.PEXO_no_ads={"buttonLevel":-1,"popupLevel":5,"dependency":0})",
          "backend.remote_config.PEXO_rate_us_level=0", "backend.remote_config.PEXO_first_session_rate_us_level=0"});
  player.Play().Win();
  player.Do("until popup NoAds");
  player.Press("PopupClose").Wait(1);
  player.Press("RegularPlay").Do("until status Gameplay").Win().Wait(4);
  EXPECT_NE(player.State().popup, "NoAds");
}

TEST(SecondStorePurchase, ABuildSoldThereSellsThroughItsSheet) {
  const TempFolder account;
  // A cancel and a failure leave all as it was, with input back.
  for (const auto& [setting, button, status] : std::vector<std::tuple<std::string, std::string, int>>{
           {"sdk.samsung_store.fail=", "StoreCancel", -104}, {"sdk.samsung_store.fail=payment", "StoreBuy", -105}}) {
    SCOPED_TRACE(setting);
    Player player = Shopper(account, 3, {"store.build=Samsung", setting});
    player.Press("NoAds").Press("Buy").Wait(0.5);
    EXPECT_TRUE(player.Sees("TEST SHOP - no money is taken"));
    player.Press(button).Wait(1);
    EXPECT_TRUE(player.IsOffered("Buy"));
    EXPECT_EQ(player.Sees("TEST SHOP - Payment declined"), button == "StoreBuy");
    EXPECT_FALSE(OwnsNoAds());
    EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt").back(), testing::HasSubstr(fmt::format("\"status\":{}", status)));
  }
  Player player = Shopper(account, 3, {"store.build=Samsung"});
  player.Press("NoAds").Press("Buy").Press("StoreBuy").Wait(2);
  EXPECT_TRUE(OwnsNoAds());
  EXPECT_FALSE(player.IsOffered("NoAds"));
  EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt").back(), testing::HasSubstr(R"("store":"Samsung")"));
  // This store restores nothing: what it owns stays with the data folder.
  std::optional<Vorn::Ostrel::IAP::RestorePurchasesResult> restored;
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(1);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::NothingToRestore);
}

/// A player in Russia, whose purchases go through the redirect payment service.
Player RedirectShopper(std::vector<std::string> settings = {}) {
  const TempFolder unused;
  settings.insert(settings.end(), {"device.region=RU", "backend.geolocation.country=RU", "payments.shop_id=506751",
                                   "payments.secret_key=test_key"});
  Player player = Shopper(unused, 3, std::move(settings));
  player.Press("NoAds").Press("Buy").Wait(1);
  return player;
}

constexpr std::string_view kPaymentPendingMessage =
    "We could not confirm your payment yet. If you have paid, your purchase will arrive the next time you start the "
    "game.";

/// What the buyer's browser does on the payment page.
void OnThePage(Player& player, std::string_view action) {
  const Task<HttpResponse> answer = Http::Get(UrlOpener::Opened().back() + "/" + std::string(action));
  player.Do("step 1");
  ASSERT_TRUE(answer.IsDone() && answer.Result().Succeeded()) << answer.Result().error;
}

TEST(RedirectPayment, IsHowPlayersInRussiaPayWhenTheBuildHasTheShop) {
  const std::vector<std::string> shop = {"payments.shop_id=506751", "payments.secret_key=test_key"};
  for (const auto& [region, country, hasShop, isRedirected] :
       std::vector<std::tuple<std::string, std::string, bool, bool>>{
           {"RU", "RU", true, true}, {"RU", "US", true, false}, {"US", "RU", true, true}, {"RU", "RU", false, false}}) {
    SCOPED_TRACE(region + " " + country + (hasShop ? " with the shop" : ""));
    const TempFolder account;
    std::vector<std::string> settings = {"device.region=" + region, "backend.geolocation.country=" + country};
    if (hasShop) settings.insert(settings.end(), shop.begin(), shop.end());
    Player player = Shopper(account, 3, settings);
    // The first start chooses by the device's region; once the look-up is stored, by the look-up.
    player.Restart().Do("until status MainMenu").Wait(1);
    player.Press("NoAds").Press("Buy").Wait(1);
    EXPECT_EQ(!UrlOpener::Opened().empty(), isRedirected);
    EXPECT_EQ(player.Sees("TEST STORE - no money is taken"), !isRedirected);
  }
}

TEST(RedirectPayment, ThePageIsOpenedAndAPaymentIsGrantedOnReturn) {
  Player player = RedirectShopper();
  ASSERT_FALSE(UrlOpener::Opened().empty());
  EXPECT_THAT(UrlOpener::Opened().back(),
              testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/payments/page/[-0-9a-f]+"));
  EXPECT_FALSE(player.IsOffered("Buy"));
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::SizeIs(1));

  player.Do("focus off");
  OnThePage(player, "pay");
  player.Do("focus on").Wait(2);
  EXPECT_TRUE(OwnsNoAds());
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::IsEmpty());
  EXPECT_EQ(player.State().popup, "None");
}

TEST(RedirectPayment, ACancelledOrWaitingPaymentGivesInputBackAndIsKept) {
  for (const std::string_view action : {"cancel", ""}) {
    SCOPED_TRACE(action);
    Player player = RedirectShopper();
    player.Do("focus off");
    if (!action.empty()) OnThePage(player, action);
    player.Do("focus on").Wait(6);
    // A payment left waiting ends with the word that it is looked at again at the next start.
    EXPECT_EQ(player.Sees(kPaymentPendingMessage), action.empty());
    if (action.empty()) player.Press("AlertPositive").Wait(0.5);
    EXPECT_TRUE(player.IsOffered("Buy"));
    EXPECT_FALSE(OwnsNoAds());
    EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::SizeIs(1));
    if (action.empty()) {
      // Paid after all, while the game was closed: the next start grants it, as the popup says.
      OnThePage(player, "pay");
      player.Restart().Do("until status MainMenu").Wait(3);
      EXPECT_TRUE(OwnsNoAds());
      EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::IsEmpty());
    }
  }
}

TEST(RedirectPayment, AServiceThatIsDownEndsThePurchase) {
  Player player = RedirectShopper({"payments.url=http://127.0.0.1:9"});
  EXPECT_TRUE(player.Sees("Please check your internet connection and try again"));
  player.Press("AlertPositive").Wait(0.5);
  EXPECT_TRUE(player.IsOffered("Buy"));
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::IsEmpty());
  EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"), testing::ElementsAre(testing::HasSubstr("\"status\":-100")));
}

TEST(RedirectPayment, AnAnswerWithoutItsPageOrAReturnOfflineGivesInputBack) {
  // Each answer lacks what the purchase needs: the id, a web page, or the product.
  for (const std::string_view reply :
       {R"({"confirmation":{"confirmation_url":"http://127.0.0.1:9/page"},"description":"p"})",
        R"({"id":"a1","confirmation":{"confirmation_url":"javascript:void"},"description":"p"})",
        R"({"id":"a1","confirmation":{"confirmation_url":"http://127.0.0.1:9/page"}})"}) {
    SCOPED_TRACE(reply);
    const TempFolder unused;
    Player player = Shopper(unused, 3, {"device.region=RU", "payments.shop_id=1", "payments.secret_key=k"});
    player.Host().GetBackend().Server().Serve(
        std::string(Backend::LocalBackend::kPaymentsRoute) + "/v3/payments", [reply](const Backend::Request&) {
          return Backend::Response{.contentType = "application/json", .body = std::string(reply)};
        });
    player.Press("NoAds").Press("Buy").Wait(1);
    EXPECT_TRUE(player.IsOffered("Buy"));
    EXPECT_TRUE(UrlOpener::Opened().empty());
    EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::IsEmpty());
    EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"), testing::ElementsAre(testing::HasSubstr("\"status\":-100")));
  }

  // Back from the page without a network: the purchase ends as still pending, and the payment is kept.
  Player player = RedirectShopper();
  player.Do("focus off").Do("network off").Wait(6).Do("focus on").Wait(1);
  EXPECT_TRUE(player.IsOffered("Buy"));
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::SizeIs(1));
  EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"), testing::ElementsAre(testing::HasSubstr("\"status\":-101")));
}

TEST(RedirectPayment, ARestoreGrantsWhatWasPaidAfterAll) {
  Player player = RedirectShopper();
  player.Do("focus off");
  player.Do("focus on").Wait(6);
  ASSERT_FALSE(OwnsNoAds());
  OnThePage(player, "pay");
  std::optional<Vorn::Ostrel::IAP::RestorePurchasesResult> restored;
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(1);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::Succeeded);
  EXPECT_TRUE(SDKManager::UserData::HasPermanentNoAds());
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::IsEmpty());
}

TEST(RedirectPayment, APaymentWaitingForCaptureOrUnansweredStaysPending) {
  Player player = RedirectShopper();
  const std::string id = YooKassaPurchaser::PendingPurchases().at(0);
  const std::string route = std::string(Backend::LocalBackend::kPaymentsRoute) + "/v3/payments";
  Backend::WebServer& server = player.Host().GetBackend().Server();
  server.Serve(route, [id](const Backend::Request&) {
    return Backend::Response{.contentType = "application/json",
                             .body = fmt::format(R"({{"id":"{}","paid":false,"status":"waiting_for_capture",)"
                                                 R"("description":"com.pexogames.differences.noads"}})",
                                                 id)};
  });
  player.Do("focus off").Do("focus on").Wait(6);
  EXPECT_TRUE(player.Sees(kPaymentPendingMessage));
  player.Press("AlertPositive").Wait(0.5);
  std::optional<Vorn::Ostrel::IAP::RestorePurchasesResult> restored;
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(1);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::NothingToRestore);

  // A service that does not answer in time has settled nothing.
  server.SetFault(route, Fault::Silent());
  restored.reset();
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(4);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::NoConnection);
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::ElementsAre(id));
  EXPECT_FALSE(OwnsNoAds());
}

TEST(RedirectPayment, OnlyAnAnswerAboutThePaymentAskedForCanSettleIt) {
  Player player = RedirectShopper();
  const std::string id = YooKassaPurchaser::PendingPurchases().at(0);
  const auto answer = [](std::string replyId) {
    return [replyId](const Backend::Request& request) {
      // The request names the payment as one escaped path segment, and carries the shop's key.
      EXPECT_EQ(request.Header("authorization"), "Basic NTA2NzUxOnRlc3Rfa2V5");
      return Backend::Response{.contentType = "application/json",
                               .body = fmt::format(R"({{"id":"{}","paid":true,"status":"succeeded",)"
                                                   R"("amount":{{"value":"999.00","currency":"RUB"}},)"
                                                   R"("description":"com.pexogames.differences.noads"}})",
                                                   replyId)};
    };
  };
  Backend::WebServer& server = player.Host().GetBackend().Server();
  server.Serve(std::string(Backend::LocalBackend::kPaymentsRoute) + "/v3/payments", answer("someone-else"));
  player.Do("focus off").Do("focus on").Wait(6);
  EXPECT_FALSE(SDKManager::UserData::HasPermanentNoAds());
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::ElementsAre(id));

  server.Serve(std::string(Backend::LocalBackend::kPaymentsRoute) + "/v3/payments", answer(id));
  std::optional<Vorn::Ostrel::IAP::RestorePurchasesResult> restored;
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(1);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::Succeeded);
  EXPECT_TRUE(SDKManager::UserData::HasPermanentNoAds());
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::NothingToRestore);
}

/// A status reply of that payment, with those fields.
Backend::WebServer::Handler Reply(const std::string& id, std::string_view fields) {
  return [body = fmt::format(R"({{"id":"{}",{}}})", id, fields)](const Backend::Request&) {
    return Backend::Response{.contentType = "application/json", .body = body};
  };
}

std::string StatusRoute(const std::string& id) {
  return std::string(Backend::LocalBackend::kPaymentsRoute) + "/v3/payments/" + id;
}

TEST(RedirectPayment, GrantsOnlyTheWholePriceOfTheProductInRoublesFromTheServiceItself) {
  constexpr std::string_view kNoAds = R"("description":"com.pexogames.differences.noads")";
  Backend::WebServer elsewhere;
  // Each says paid, but not the no-ads product's price in roubles, or not from the service.
  const std::vector<std::function<Backend::WebServer::Handler(const std::string&)>> replies = {
      [&](const std::string& id) {
        return Reply(
            id,
            fmt::format(R"("paid":true,"status":"succeeded","amount":{{"value":"1.00","currency":"RUB"}},{})", kNoAds));
      },
      [&](const std::string& id) {
        return Reply(
            id, fmt::format(R"("paid":true,"status":"succeeded","amount":{{"value":"999.00","currency":"XXX"}},{})",
                            kNoAds));
      },
      [&](const std::string& id) {
        return Reply(id,
                     fmt::format(R"("paid":true,"status":"canceled","amount":{{"value":"999.00","currency":"RUB"}},{})",
                                 kNoAds));
      },
      [&](const std::string& id) {
        return Reply(id, R"("paid":true,"status":"succeeded","amount":{"value":"999.00","currency":"RUB"},)"
                         R"("description":"com.pexogames.differences.gold")");
      },
      [&](const std::string& id) {
        elsewhere.Serve("/v3/payments", Reply(id, fmt::format(R"("paid":true,"status":"succeeded",)"
                                                              R"("amount":{{"value":"999.00","currency":"RUB"}},{})",
                                                              kNoAds)));
        return [&, id](const Backend::Request&) {
          return Backend::Response{.status = 302, .headers = {{"Location", elsewhere.Url("/v3/payments/" + id)}}};
        };
      }};
  for (size_t index = 0; index < replies.size(); ++index) {
    SCOPED_TRACE(index);
    Player player = RedirectShopper();
    const std::string id = YooKassaPurchaser::PendingPurchases().at(0);
    player.Host().GetBackend().Server().Serve(StatusRoute(id), replies[index](id));
    player.Do("focus off").Do("focus on").Wait(6);
    EXPECT_FALSE(SDKManager::UserData::HasPermanentNoAds());
    EXPECT_THAT(SdkEvents("analytics", "IAP_Attempt"),
                testing::Not(testing::Contains(testing::HasSubstr("\"status\":1"))));
    EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::ElementsAre(id));
    if (player.Sees(kPaymentPendingMessage)) player.Press("AlertPositive").Wait(0.5);
    EXPECT_TRUE(player.IsOffered("Buy"));
  }

  // The whole price, as the service writes it.
  Player player = RedirectShopper();
  const std::string id = YooKassaPurchaser::PendingPurchases().at(0);
  player.Host().GetBackend().Server().Serve(
      StatusRoute(id),
      Reply(id, fmt::format(R"("paid":true,"status":"succeeded","amount":{{"value":"999.00","currency":"RUB"}},{})",
                            kNoAds)));
  player.Do("focus off").Do("focus on").Wait(2);
  EXPECT_TRUE(OwnsNoAds());
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::IsEmpty());
}

TEST(RedirectPayment, AStartChecksEachWaitingPaymentOnceAndNoMoreThanABoundOfThem) {
  std::vector<std::string> ids;
  for (int index = 0; index < 25; ++index) ids.push_back(fmt::format("p{}", index));
  ids.insert(ids.end(), 5000, "again");
  Player player({"device.region=RU", "backend.geolocation.country=RU", "payments.shop_id=506751",
                 "payments.secret_key=test_key"});
  player.Do(fmt::format("put OSK.Pending.Purchases {}", nlohmann::json(nlohmann::json(ids).dump()).dump()));
  player.Do("until status Gameplay").Wait(6);
  // The newest twenty, each asked for at most four times.
  std::vector<std::string> kept(ids.begin() + 6, ids.begin() + 26);
  EXPECT_EQ(YooKassaPurchaser::PendingPurchases(), kept);
  EXPECT_EQ(Store::GetString("OSK.Pending.Purchases"), nlohmann::json(kept).dump());
  EXPECT_LE(player.Host().GetBackend().Server().RequestCount(Backend::LocalBackend::kPaymentsRoute), 4 * 20);
}

TEST(RedirectPayment, ARestoreGrantsThePaidOneKeepsTheWaitingOneAndDropsTheCancelledOne) {
  const TempFolder unused;
  Player player = Shopper(unused, 3,
                          {"device.region=RU", "backend.geolocation.country=RU", "payments.shop_id=506751",
                           "payments.secret_key=test_key"});
  Store::SetString("OSK.Pending.Purchases", R"(["paid","waiting","dropped"])");
  Backend::WebServer& server = player.Host().GetBackend().Server();
  server.Serve(StatusRoute("paid"), Reply("paid", R"("paid":true,"status":"succeeded",)"
                                                  R"("amount":{"value":"999.00","currency":"RUB"},)"
                                                  R"("description":"com.pexogames.differences.noads")"));
  server.Serve(StatusRoute("waiting"), Reply("waiting", R"("paid":false,"status":"pending")"));
  server.Serve(StatusRoute("dropped"), Reply("dropped", R"("paid":false,"status":"canceled")"));
  std::optional<Vorn::Ostrel::IAP::RestorePurchasesResult> restored;
  Vorn::Ostrel::IAP::Purchaser::RestorePurchases([&](auto result) { restored = result; });
  player.Wait(1);
  EXPECT_EQ(restored, Vorn::Ostrel::IAP::RestorePurchasesResult::Succeeded);
  EXPECT_TRUE(SDKManager::UserData::HasPermanentNoAds());
  EXPECT_THAT(YooKassaPurchaser::PendingPurchases(), testing::ElementsAre("waiting"));
}

}  // namespace
}  // namespace Glimmet
