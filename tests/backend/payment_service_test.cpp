/*
 * Checks that payments live in the service's folder and outlast the service object. The tests
 * create payments, settle one through its page, and then ask a second service on the same folder.
 * They also cover a file of the wrong shape and a place that cannot be written.
 */
#include "backend/payments/payment_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/strings/digest.h"
#include "engine/base/system/files.h"
#include "support/temp_folder.h"

namespace Glimmet::Backend {
namespace {

// Matches the shop and key that each service below is built with.
const std::string kAuthorization = "Basic " + ToBase64("shop:key");

Request Create(const std::string& idempotenceKey) {
  return {.method = "POST",
          .headers = {{"authorization", kAuthorization}, {"idempotence-key", idempotenceKey}},
          .body = R"({"amount":{"value":"999","currency":"RUB"},"description":"noads"})"};
}

Request Read() {
  return {.method = "GET", .headers = {{"authorization", kAuthorization}}};
}

// A body that is no JSON gives a discarded value here instead of a parse exception.
nlohmann::json Json(const Response& response) {
  return nlohmann::json::parse(response.body, nullptr, false);
}

TEST(PaymentService, KeepsItsPaymentsForTheNextRunInItsFolder) {
  const TempFolder folder;
  std::string paid;
  std::string waiting;
  {
    PaymentService service("shop", "key", "http://pages", folder.Path());
    paid = Json(service.Answer(Create("first"), "/v3/payments"))["id"];
    waiting = Json(service.Answer(Create("second"), "/v3/payments"))["id"];
    // Opening the pay page is what settles a payment. Only the first is opened, so after the
    // restart one has succeeded and the other is still pending.
    EXPECT_EQ(service.Answer({.method = "GET"}, "/page/" + paid + "/pay").status, 200);
  }
  PaymentService restarted("shop", "key", "http://pages", folder.Path());
  const nlohmann::json found = Json(restarted.Answer(Read(), "/v3/payments/" + paid));
  EXPECT_EQ(found["status"], "succeeded");
  EXPECT_EQ(found["paid"], true);
  EXPECT_EQ(found["description"], "noads");
  EXPECT_EQ(Json(restarted.Answer(Read(), "/v3/payments/" + waiting))["status"], "pending");
  // A key of the earlier run makes a payment of its own, whose id is new too.
  const std::string later = Json(restarted.Answer(Create("first"), "/v3/payments"))["id"];
  // The new id must differ from both earlier ones, or the new payment would take the place of a
  // kept one.
  EXPECT_NE(later, paid);
  EXPECT_NE(later, waiting);
}

TEST(PaymentService, RefusesAPaymentThatItCannotKeepAndReadsADamagedFileAsEmpty) {
  const TempFolder folder;
  // The text parses, but "payments" is an object where a list belongs; the 404 for id 3 shows that
  // nothing is taken from it.
  ASSERT_TRUE(Files::Write(folder / "payments.json", R"({"payments":{"id":3}})"));
  {
    PaymentService damaged("shop", "key", "http://pages", folder.Path());
    EXPECT_EQ(damaged.Answer(Read(), "/v3/payments/3").status, 404);
  }
  // The file's place is taken by a folder, so nothing can be written there.
  ASSERT_TRUE(Files::Delete(folder / "payments.json"));
  // The file had to be deleted first, since a folder cannot take the name of an existing file.
  ASSERT_TRUE(Files::CreateFolder(folder / "payments.json"));
  PaymentService service("shop", "key", "http://pages", folder.Path());
  // The payment is refused at once, and no id is given for something that would be lost at the
  // next start.
  EXPECT_EQ(service.Answer(Create("first"), "/v3/payments").status, 503);
}

}  // namespace
}  // namespace Glimmet::Backend
