/*
 * Plays a payment shop's service in memory, with an optional JSON file behind it. Answer routes a
 * call either to the buyer's page or, once the shop's credentials match, to Create or Read. All
 * three share the payments under one lock, and a payment leaves "pending" only through its page.
 * Create and Page save each change with Keep before they report it, and undo it in memory when
 * saving fails.
 */
#include "backend/payments/payment_service.h"

#include <nlohmann/json.hpp>

#include "backend/json_answer.h"
#include "engine/base/http_status.h"
#include "engine/base/random.h"
#include "engine/base/strings/digest.h"
#include "engine/base/strings/html.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::Backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kUnavailable = 503;

// The status goes into the HTTP answer alone; the body carries the code and the description.
Response Refusal(int status, std::string_view code, std::string_view description) {
  return JsonAnswer({{"type", "error"}, {"code", code}, {"description", description}}, status);
}

// A member that is absent or is not a string gives the fallback, so one odd field does not stop an
// entry from loading.
std::string TextIn(const nlohmann::json& object, const char* key, std::string_view fallback) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

/// What the payment page escapes in the values that it shows.
constexpr std::string_view kPageSpecial = "&<>\"";

std::string NewPaymentId() {
  // The masks keep 32 and 48 bits, which fill 8 and 12 hex digits. The widths only pad, so without
  // the masks a larger draw would lengthen the id. Draws of 0x1F and 0x2A give
  // "0000001f-000f-5000-9000-00000000002a".
  return fmt::format("{:08x}-000f-5000-9000-{:012x}", Random::Bits() & 0xFFFFFFFF, Random::Bits() & 0xFFFFFFFFFFFF);
}

}  // namespace

// The whole header that a shop must send is worked out once: shop "1" with key "k" gives "Basic
// MTpr", the Base64 of "1:k". An empty folder leaves the file path empty, which Load and Keep take
// as keeping nothing on disk.
PaymentService::PaymentService(std::string shopId, std::string secretKey, std::string pageBase,
                               std::filesystem::path folder)
    : expectedAuthorization("Basic " + ToBase64(shopId + ":" + secretKey)),
      pageBase(std::move(pageBase)),
      file(folder.empty() ? folder : folder / "payments.json") {
  Load();
}

// Runs from the constructor, before another thread can know the service, and so takes no lock. A
// file that is missing or holds no JSON object leaves the service without payments.
void PaymentService::Load() {
  if (file.empty()) return;
  const nlohmann::json kept = ParseBoundedJson(Files::Read(file).value_or(""));
  if (!kept.is_object()) return;
  const nlohmann::json known = kept.value("payments", nlohmann::json::array());
  if (!known.is_array()) return;
  for (const nlohmann::json& entry : known) {
    // An entry without a text id is skipped and the rest still load. Of two entries with the same
    // id, the later one stays.
    if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string()) continue;
    Payment payment{.id = entry["id"].get<std::string>(),
                    .status = TextIn(entry, "status", "pending"),
                    .amountValue = TextIn(entry, "value", ""),
                    .currency = TextIn(entry, "currency", "RUB"),
                    .description = TextIn(entry, "description", "")};
    payments[payment.id] = payment;
  }
}

bool PaymentService::Keep() const {
  if (file.empty()) return true;
  // The idempotence keys are the run's alone: a retry comes within the run that sent the request.
  nlohmann::json kept = {{"payments", nlohmann::json::array()}};
  for (const auto& [id, payment] : payments) {
    kept["payments"].push_back({{"id", id},
                                {"status", payment.status},
                                {"value", payment.amountValue},
                                {"currency", payment.currency},
                                {"description", payment.description}});
  }
  // The whole list is rewritten at each change, so the file needs no merging with what it held
  // before.
  return Files::CreateFolder(file.parent_path()) && Files::Write(file, kept.dump());
}

Response PaymentService::Answer(const Request& request, const std::string& below) {
  const std::vector<std::string> parts = SplitNonEmpty(below, '/');
  // Pages come before the credentials check, since the buyer's browser follows a plain link and
  // has no shop key. "page/7/pay" gives the id "7" and the action "pay"; "page/7" gives an empty
  // action, which just shows the page.
  if (parts.size() >= 2 && parts[0] == "page") return Page(parts[1], parts.size() > 2 ? parts[2] : "");
  if (parts.empty() || parts[0] != "v3" || parts.size() < 2 || parts[1] != "payments") {
    return Refusal(HttpStatus::kNotFound, "not_found", "No such resource");
  }
  if (!IsAuthorized(request)) return Refusal(kUnauthorized, "invalid_credentials", "Wrong shop id or secret key");
  if (parts.size() == 2 && request.method == "POST") return Create(request);
  if (parts.size() == 3 && request.method == "GET") return Read(parts[2]);
  return Refusal(HttpStatus::kNotFound, "not_found", "No such resource");
}

bool PaymentService::IsAuthorized(const Request& request) const {
  // A request without the header yields an empty text, which cannot match, as the expected value
  // starts with "Basic ".
  return request.Header("authorization") == expectedAuthorization;
}

Response PaymentService::Create(const Request& request) {
  const nlohmann::json body = ParseBoundedJson(request.body);
  const std::string key = request.Header("idempotence-key");
  if (key.empty()) return Refusal(kBadRequest, "invalid_request", "Idempotence-Key is missing");
  if (!body.is_object() || !body.contains("amount") || !body["amount"].is_object() ||
      !body["amount"].value("value", nlohmann::json()).is_string() ||
      !body.value("description", nlohmann::json()).is_string()) {
    return Refusal(kBadRequest, "invalid_request", "The payment needs an amount and a description");
  }
  // One lock covers the search for the key and the insertion, so two requests with the same key at
  // the same moment make one payment.
  const std::lock_guard lock(mutex);
  if (const auto known = byIdempotenceKey.find(key); known != byIdempotenceKey.end()) {
    // The body of a repeat is checked above but not compared with the first one. The answer shows
    // the payment as it is now, perhaps already "succeeded". The look-up cannot miss, since both
    // maps gain and lose their entries together. Json returns text, which is parsed back because
    // JsonAnswer would otherwise send it as one quoted string.
    return JsonAnswer(nlohmann::json::parse(Json(payments.at(known->second))));
  }
  // A run with the same seed draws the same ids as an earlier one.
  std::string id = NewPaymentId();
  while (payments.contains(id)) id = NewPaymentId();
  // The status is left to its default, "pending".
  Payment payment{.id = id,
                  .amountValue = body["amount"]["value"].get<std::string>(),
                  .currency = body["amount"].value("currency", "RUB"),
                  .description = body["description"].get<std::string>()};
  byIdempotenceKey[key] = payment.id;
  payments[payment.id] = payment;
  // A payment that could not be kept has not been made.
  if (!Keep()) {
    // Both entries go, so a retry with the same key starts afresh instead of finding a payment
    // that was refused.
    byIdempotenceKey.erase(key);
    payments.erase(payment.id);
    return Refusal(kUnavailable, "internal_server_error", "The payment cannot be kept");
  }
  return JsonAnswer(nlohmann::json::parse(Json(payment)));
}

Response PaymentService::Read(const std::string& id) {
  const std::lock_guard lock(mutex);
  const auto found = payments.find(id);
  if (found == payments.end()) return Refusal(HttpStatus::kNotFound, "not_found", "No such payment");
  return JsonAnswer(nlohmann::json::parse(Json(found->second)));
}

// Reads the payment without locking: Read passes an entry of the map while it holds the lock, and
// so does Create.
std::string PaymentService::Json(const Payment& payment) const {
  nlohmann::json json = {{"id", payment.id},
                         {"status", payment.status},
                         {"paid", payment.status == "succeeded"},
                         {"amount", {{"value", payment.amountValue}, {"currency", payment.currency}}},
                         {"description", payment.description},
                         {"test", true}};
  // Only a waiting payment carries the address to send the buyer to; once it is paid or cancelled,
  // the member is absent.
  if (payment.status == "pending") {
    json["confirmation"] = {{"type", "redirect"}, {"confirmation_url", pageBase + "/page/" + payment.id}};
  }
  return json.dump();
}

Response PaymentService::Page(const std::string& id, const std::string& action) {
  const std::lock_guard lock(mutex);
  const auto found = payments.find(id);
  if (found == payments.end()) return {.status = HttpStatus::kNotFound, .body = "No such payment"};
  Payment& payment = found->second;
  // Only a waiting payment changes, so opening the pay link twice, or the cancel link after
  // paying, just shows the settled state.
  if (payment.status == "pending" && (action == "pay" || action == "cancel")) {
    payment.status = action == "pay" ? "succeeded" : "canceled";
    if (!Keep()) {
      // The branch was entered with "pending", so this restores the old state exactly and the
      // buyer can use the link again.
      payment.status = "pending";
      return {.status = kUnavailable, .body = "The payment cannot be kept; try again"};
    }
  }
  const std::string link = pageBase + "/page/" + id;
  std::string html =
      "<!doctype html><meta charset=utf-8><title>Test payment</title>"
      "<body style=\"font-family:sans-serif;max-width:30em;margin:3em auto\">"
      "<p style=\"background:#e8a317;padding:.5em\">TEST PAYMENT - no money is taken</p>";
  html += fmt::format("<h1>{} {}</h1><p>{}</p>", Html::Escape(payment.amountValue, kPageSpecial),
                      Html::Escape(payment.currency, kPageSpecial), Html::Escape(payment.description, kPageSpecial));
  if (payment.status == "pending") {
    html += fmt::format(
        "<p><a href=\"{0}/pay\">Pay</a> &middot; <a href=\"{0}/cancel\">Cancel</a></p>"
        "<p>Or close this page to leave the payment waiting.</p>",
        link);
  } else {
    html += fmt::format("<p>The payment is {}. You may go back to the game.</p>",
                        Html::Escape(payment.status, kPageSpecial));
  }
  return {.contentType = "text/html; charset=utf-8", .body = html};
}

}  // namespace Glimmet::Backend
