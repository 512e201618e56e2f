#include "framework/monetization/iap/yoo_kassa_purchaser.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/base/random.h"
#include "engine/base/strings/digest.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "engine/net/url_opener.h"
#include "engine/routine/wait.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/json_error.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/localization/localization.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/device/views/native_popup.h"

namespace Glimmet::Vorn::Ostrel::IAP {
namespace {

using Core::Log;
using Tools::JsonObject;

constexpr int kMostUndecidedReplies = 4;
/// The most payments kept waiting for a check; the oldest beyond it are forgotten.
constexpr size_t kMostPending = 20;
constexpr float kSecondsBetweenChecks = 1;
/// A status read that hangs counts as undecided after this long.
constexpr double kStatusTimeoutSeconds = 10;
constexpr std::string_view kPaymentsPath = "/v3/payments";
/// Followed by the payment's id.
constexpr std::string_view kPaymentPath = "/v3/payments/";
constexpr std::string_view kCurrency = "RUB";
constexpr double kKopecksPerRouble = 100;
constexpr int kFirstSuccess = 200;
constexpr int kFirstRedirect = 300;

struct Amount {
  std::string value;
  std::string currency = std::string(kCurrency);

  GLIMMET_FIELDS(Amount, GLIMMET_FIELD(value), GLIMMET_FIELD(currency));
};

struct Confirmation {
  std::string type = "redirect";
  std::string url;

  GLIMMET_FIELDS(Confirmation, GLIMMET_FIELD(type), GLIMMET_FIELD(url, JsonAlias{"return_url"}));
};

/// The body that creates a payment. The service takes the capture flag as the text "True".
struct PaymentRequest {
  Amount amount;
  std::string capture = "True";
  Confirmation confirmation;
  std::string description;

  GLIMMET_FIELDS(PaymentRequest, GLIMMET_FIELD(amount), GLIMMET_FIELD(capture), GLIMMET_FIELD(confirmation),
                 GLIMMET_FIELD(description));
};

std::string ApiBase() {
  return Settings::Text("payments.url");
}

std::string Authorization() {
  // The header's bytes are those of ISO-8859-1: a character beyond it cannot be sent, and becomes "?".
  std::string latin1;
  const std::string credentials = YooKassaPurchaser::ShopId() + ":" + YooKassaPurchaser::SecretKey();
  for (size_t index = 0; index < credentials.size(); ++index) {
    const auto byte = static_cast<unsigned char>(credentials[index]);
    if (byte < 0x80) {
      latin1 += static_cast<char>(byte);
    } else if ((byte & 0xE0) == 0xC0 && index + 1 < credentials.size() && byte <= 0xC3) {
      latin1 += static_cast<char>(((byte & 0x1F) << 6) | (static_cast<unsigned char>(credentials[++index]) & 0x3F));
    } else {
      while (index + 1 < credentials.size() && (static_cast<unsigned char>(credentials[index + 1]) & 0xC0) == 0x80) {
        ++index;
      }
      latin1 += '?';
    }
  }
  return "Basic " + ToBase64(latin1);
}

JsonObject ReadReply(const std::string& text) {
  try {
    const JsonObject reply = Tools::OstrelJson::Deserialize(text);
    return reply.Kind() == Tools::JsonKind::Object ? reply : JsonObject();
  } catch (const Tools::JsonError&) {
    return {};
  }
}

bool IsWebAddress(const std::string& url) {
  const std::string lowered = ToLower(url);
  return (lowered.starts_with("https://") || lowered.starts_with("http://")) &&
         url.find_first_of(" \t\r\n") == std::string::npos;
}

/// The reply as it may be logged: the payment link is the buyer's alone.
std::string Masked(const std::string& reply) {
  static const std::regex link(R"("confirmation_url"\s*:\s*"(?:[^"\\]|\\.)*")");
  return std::regex_replace(reply, link, R"("confirmation_url":"***")");
}

void ShowPopup(const std::string& title, const std::string& message) {
  Tools::NativePopup::Prompt(title, message, {"OK", {}});
}

void WritePending(const std::vector<std::string>& ids) {
  // Written in the same frame as the grant that it follows, so a kill keeps both or neither.
  Glimmet::Store::SetString(YooKassaPurchaser::PENDING_PURCHASES_KEY, Tools::OstrelJson::Serialize(ids));
  Glimmet::Store::Save();
}

/// False when the id could not be put on disk.
bool AddPending(const std::string& id) {
  std::vector<std::string> ids = YooKassaPurchaser::PendingPurchases();
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  WritePending(ids);
  return Glimmet::Store::Flush();
}

bool IsPending(const std::string& id) {
  const std::vector<std::string> ids = YooKassaPurchaser::PendingPurchases();
  return std::ranges::find(ids, id) != ids.end();
}

void RemovePending(const std::string& id) {
  std::vector<std::string> ids = YooKassaPurchaser::PendingPurchases();
  std::erase(ids, id);
  WritePending(ids);
}

HttpRequest StatusRequest(const std::string& paymentId) {
  return {.url = ApiBase() + std::string(kPaymentPath) + Url::EscapeSegment(paymentId),
          .headers = {{"Authorization", Authorization()}},
          .timeoutSeconds = kStatusTimeoutSeconds,
          .followRedirects = false};
}

/// Whether the amount is the product's price, to the kopeck, in roubles.
bool IsPriceOf(const VornProduct& product, const JsonObject& amount) {
  const std::optional<double> paid = ParseDouble(amount["value"].ToString());
  const std::optional<double> price = ParseDouble(NumberText(product.Price * YooKassaPurchaser::RUBLE_COEFFICIENT));
  return paid && price && amount["currency"].ToString() == kCurrency &&
         std::llround(*paid * kKopecksPerRouble) == std::llround(*price * kKopecksPerRouble);
}

bool IsUndecided(const std::string& status) {
  return status.empty() || status == "pending" || status == "waiting_for_capture";
}

}  // namespace

YooKassaPurchaser::YooKassaPurchaser()
    : reachabilityListener([this](bool reachable) { OnReachabilityChanged(reachable); }),
      focusListener([this](bool focused) { OnFocus(focused); }) {}

YooKassaPurchaser::~YooKassaPurchaser() {
  *alive = false;
  Core::BaseMonoManager::RemoveFocusListener(focusListener);
  Core::ConnectionListener::RemovePersistentListener(reachabilityListener);
}

std::string YooKassaPurchaser::ShopId() {
  const std::string setting = Settings::Text("payments.shop_id");
  return setting.empty() ? Core::OstrelData::Instance().RussianStoreShopID : setting;
}

std::string YooKassaPurchaser::SecretKey() {
  const std::string setting = Settings::Text("payments.secret_key");
  return setting.empty() ? Core::OstrelData::Instance().RussianStoreSecretKey : setting;
}

std::vector<std::string> YooKassaPurchaser::PendingPurchases() {
  std::vector<std::string> ids;
  const JsonObject stored = ReadReply("{\"ids\":" + Glimmet::Store::GetString(PENDING_PURCHASES_KEY, "[]") + "}");
  const Tools::JsonArray storedIds = stored["ids"].ArrayValue();
  // The newest are last: walked from there, each id once, and no more than a player can have left open.
  for (auto id = storedIds.rbegin(); id != storedIds.rend() && ids.size() < kMostPending; ++id) {
    const std::optional<std::string> text = id->StringValue();
    if (text && !text->empty() && std::ranges::find(ids, *text) == ids.end()) ids.push_back(*text);
  }
  std::ranges::reverse(ids);
  return ids;
}

std::string YooKassaPurchaser::PaymentRequestJson(const VornProduct& product) {
  // In single precision, as the prices are: 4.99 x 100 is 499.00003, whose seven digits are written 499.
  const float amount = product.Price * RUBLE_COEFFICIENT;
  const PaymentRequest body{.amount = {.value = NumberText(amount)}, .description = product.Id};
  return Tools::OstrelJson::Serialize(body);
}

void YooKassaPurchaser::InitInternal(std::vector<ProductRef> products) {
  if (products.empty() || !Core::ResourceData::IsIAPAvailable() || Initialized) {
    Initializing = false;
    return;
  }
  AddToCatalogue(products);
  if (Core::ConnectionListener::Reachable()) {
    BecomeInitialized();
  } else {
    Core::ConnectionListener::AddPersistentListener(reachabilityListener);
  }
}

void YooKassaPurchaser::OnReachabilityChanged(bool reachable) {
  if (!reachable) return;
  Core::ConnectionListener::RemovePersistentListener(reachabilityListener);
  BecomeInitialized();
}

void YooKassaPurchaser::BecomeInitialized() {
  Currency = "RUB";
  Initialized = true;
  Initializing = false;
  CheckPendingPurchases();
}

void YooKassaPurchaser::CheckPendingPurchases() {
  if (!Initialized || !Core::ConnectionListener::Reachable()) return;
  Log::Info(Tag::IAP, "Checking pending purchases");
  const std::vector<std::string> ids = PendingPurchases();
  // A list that has grown beyond its bounds, or repeats itself, is kept as it is read.
  if (Tools::OstrelJson::Serialize(ids) != Glimmet::Store::GetString(PENDING_PURCHASES_KEY, "[]")) WritePending(ids);
  if (ids.empty()) return;
  if (_redirectedToStore) {
    Core::Internal::CoroutineManager::Invoke(CheckPurchase(ids.back()));
    return;
  }
  for (const std::string& id : ids) Core::Internal::CoroutineManager::Invoke(CheckPurchase(id));
}

void YooKassaPurchaser::BuyProductInternal(const std::string& productId, PurchaseCallback /*callback*/) {
  if (const ProductRef product = FindProduct(productId))
    Core::Internal::CoroutineManager::Invoke(CreatePayment(product));
}

Routine YooKassaPurchaser::CreatePayment(ProductRef product) {
  const Task<HttpResponse> sent = Http::Send({.url = ApiBase() + std::string(kPaymentsPath),
                                              .method = "POST",
                                              .headers = {{"Authorization", Authorization()},
                                                          {"Idempotence-Key", Random::Guid()},
                                                          {"Content-Type", "application/json"}},
                                              .body = PaymentRequestJson(*product),
                                              .timeoutSeconds = PURCHASE_RESPONSE_TIMEOUT});
  const std::shared_ptr<bool> isAlive = alive;
  co_await sent;
  if (!*isAlive) co_return;
  const HttpResponse& response = sent.Result();
  const std::string& id = product->Id;
  if (response.result == HttpResult::ProtocolError) {
    ShowPopup("Protocol Error", "An error occurred while processing your request. Please try again later.");
    OnPurchaseFailed(id, IAPAttemptResult::PurchasingUnavailable, "Protocol Error");
    Log::Error(Tag::IAP, response.error);
    co_return;
  }
  if (response.result == HttpResult::ConnectionError) {
    ShowPopup("Connection Error", "Please check your internet connection and try again");
    OnPurchaseFailed(id, IAPAttemptResult::PurchasingUnavailable, "Connection Error");
    Log::Error(Tag::IAP, response.error);
    co_return;
  }
  if (!response.Succeeded()) {
    Log::Error(Tag::IAP, response.error);
    OnPurchaseFailed(id, IAPAttemptResult::PurchasingUnavailable, response.error);
    co_return;
  }
  Log::Info(Tag::IAP, "Response: " + Masked(response.body));
  const JsonObject reply = ReadReply(response.body);
  const std::string paymentId = reply["id"].ToString();
  const std::string url = reply["confirmation"]["confirmation_url"].ToString();
  if (paymentId.empty() || !IsWebAddress(url) || reply["description"].ToString().empty()) {
    Log::Error(Tag::IAP, "The payment service's answer lacks the payment's id, page or product");
    OnPurchaseFailed(id, IAPAttemptResult::PurchasingUnavailable, "Incomplete answer");
    co_return;
  }
  // On disk before the page opens: a player may pay and never come back to this run, and nothing else would ever
  // look at that payment again.
  if (!AddPending(paymentId)) {
    RemovePending(paymentId);
    Log::Error(Tag::IAP, "The payment cannot be kept on this device: its page is not opened");
    OnPurchaseFailed(id, IAPAttemptResult::PurchasingUnavailable, "The payment cannot be kept");
    co_return;
  }
  _purchaseId = paymentId;
  purchaseProductId = id;
  _redirectedToStore = true;
  Core::BaseMonoManager::AddFocusListener(focusListener);
  UrlOpener::Open(url, "the payment's page");
}

void YooKassaPurchaser::OnFocus(bool focused) {
  if (!focused) return;
  Core::BaseMonoManager::RemoveFocusListener(focusListener);
  if (_redirectedToStore && !Core::ConnectionListener::Reachable()) {
    return GiveUpWaiting("No connection to check the payment");
  }
  CheckPendingPurchases();
}

void YooKassaPurchaser::GiveUpWaiting(const std::string& reason) {
  _redirectedToStore = false;
  Core::Internal::UIElements::ShowLoadingBlocker(false);
  OnPurchaseFailed(purchaseProductId, IAPAttemptResult::ExistingPurchasePending, reason);
}

YooKassaPurchaser::Check YooKassaPurchaser::Examine(const std::string& paymentId, const HttpResponse& response,
                                                    std::string& status, std::string& productId) {
  if (response.result == HttpResult::ConnectionError) return Check::Unreachable;
  // Only the service's own answer counts: a redirect, which is not followed, or an error says nothing of the payment.
  if (!response.Succeeded() || response.status < kFirstSuccess || response.status >= kFirstRedirect) {
    return Check::Undecided;
  }
  const JsonObject reply = ReadReply(response.body);
  const std::string replyId = reply["id"].ToString();
  Log::Info(Tag::IAP, "Purchase id: " + replyId);
  // Only the payment that was asked for may settle it.
  if (replyId != paymentId) return Check::Undecided;
  status = reply["status"].ToString();
  productId = reply["description"].ToString();
  // A failure of the payment made in this run is that purchase's, whatever the answer names.
  if (paymentId == _purchaseId && !purchaseProductId.empty()) productId = purchaseProductId;
  if (IsUndecided(status)) return Check::Undecided;
  if (status != "succeeded") return Check::Settled;
  // Paid is not enough: it must be the whole price of the product that was bought, in roubles.
  const bool isPaid = reply["paid"].Kind() == Tools::JsonKind::Boolean && reply["paid"].BoolValue();
  const ProductRef product = FindProduct(reply["description"].ToString());
  if (!isPaid || !product || product->Id != productId || !IsPriceOf(*product, reply["amount"])) {
    Log::Error(Tag::IAP, "The payment does not match the product that it names: " + paymentId);
    status = "mismatched";
    return Check::Settled;
  }
  if (!IsPending(paymentId)) return Check::Undecided;
  Log::Info(Tag::IAP, "Purchase Succeeded");
  return Check::Granted;
}

Routine YooKassaPurchaser::CheckPurchase(std::string paymentId) {
  const std::shared_ptr<bool> isAlive = alive;
  for (int undecided = 1;; ++undecided) {
    const Task<HttpResponse> sent = Http::Send(StatusRequest(paymentId));
    co_await sent;
    if (!*isAlive) co_return;
    std::string status;
    std::string productId;
    const Check check = Examine(paymentId, sent.Result(), status, productId);
    if (check == Check::Granted) {
      // Forgotten right after the grant, and only then: a kill in between grants again, never loses the payment.
      OnPurchaseSucceeded(productId, false);
      RemovePending(paymentId);
      if (paymentId == _purchaseId) _redirectedToStore = false;
      co_return;
    }
    if (check == Check::Settled) {
      Log::Info(Tag::IAP, "Purchase Failed");
      if (paymentId == _purchaseId) _redirectedToStore = false;
      OnPurchaseFailed(productId, IAPAttemptResult::Unknown, status);
      co_return;
    }
    if (undecided >= kMostUndecidedReplies) break;
    co_await WaitSeconds(kSecondsBetweenChecks);
    if (!*isAlive) co_return;
  }
  if (_redirectedToStore && paymentId == _purchaseId) {
    // The builds that pay this way offer no restore: the payment is looked at again when the game next starts.
    ShowPopup(Tools::Localization::GetText("PaymentPendingTitle"),
              Tools::Localization::GetText("PaymentPendingMessage"));
    GiveUpWaiting("The payment is still waiting");
  }
}

void YooKassaPurchaser::RestorePurchases(RestoreCallback callback) {
  if (!Core::ConnectionListener::Reachable() || !Initialized) {
    if (callback) SafeInvoke(callback, RestorePurchasesResult::NoConnection);
    return;
  }
  if (PendingPurchases().empty()) {
    Log::Info(Tag::IAP, "Nothing to restore.");
    if (callback) SafeInvoke(callback, RestorePurchasesResult::NothingToRestore);
    return;
  }
  Core::Internal::CoroutineManager::Invoke(Restore(std::move(callback)));
}

Routine YooKassaPurchaser::Restore(RestoreCallback callback) {
  const std::shared_ptr<bool> isAlive = alive;
  Core::Internal::UIElements::ShowLoadingBlocker(true);
  bool granted = false;
  bool timedOut = false;
  for (const std::string& id : PendingPurchases()) {
    Log::Info(Tag::IAP, "Restoring purchase: " + id);
    HttpRequest request = StatusRequest(id);
    request.timeoutSeconds = PURCHASE_RESPONSE_TIMEOUT;
    const Task<HttpResponse> sent = Http::Send(std::move(request));
    co_await sent;
    if (!*isAlive) co_return;
    const HttpResponse& response = sent.Result();
    std::string status;
    std::string productId;
    const Check check = Examine(id, response, status, productId);
    IAPAttemptResult result = IAPAttemptResult::ExistingPurchasePending;
    if (response.timedOut || check == Check::Unreachable) {
      timedOut = true;
      result = IAPAttemptResult::Unknown;
    } else if (check == Check::Granted) {
      // The grant alone: the purchase's own steps ran, or the player has gone, long ago.
      if (const ProductRef product = FindProduct(productId)) SafeInvoke(product->OnCompletedBuying);
      granted = true;
      result = IAPAttemptResult::Succeeded;
    } else if (check == Check::Settled) {
      result = status == "canceled" ? IAPAttemptResult::UserCancelled : IAPAttemptResult::PaymentDeclined;
    }
    if (result == IAPAttemptResult::ExistingPurchasePending || result == IAPAttemptResult::Unknown) {
      Log::Info(Tag::IAP, "Purchase is pending: " + id);
      continue;
    }
    RemovePending(id);
    if (result != IAPAttemptResult::Succeeded) {
      Log::Info(Tag::IAP, fmt::format("Failed to restore purchase: {}Result: {}", id, result));
    }
  }
  Core::Internal::UIElements::ShowLoadingBlocker(false);
  Log::Info(Tag::IAP, "Restored purchases.");
  // Succeeded only when something came back: a restore that found nothing, or could not ask, is not reported as one.
  const RestorePurchasesResult answer = granted    ? RestorePurchasesResult::Succeeded
                                        : timedOut ? RestorePurchasesResult::NoConnection
                                                   : RestorePurchasesResult::NothingToRestore;
  if (callback) SafeInvoke(callback, answer);
}

float YooKassaPurchaser::GetProductPrice(const std::string& productId) {
  const ProductRef product = FindProduct(productId);
  return product ? product->Price * RUBLE_COEFFICIENT : -0.02f;
}

std::string YooKassaPurchaser::GetProductPriceString(const std::string& productId) {
  const std::string price = FindProduct(productId) ? LocalPriceText(GetProductPrice(productId)) : "-0.02";
  return price + " " + Currency;
}

}  // namespace Glimmet::Vorn::Ostrel::IAP
