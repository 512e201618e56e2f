#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "backend/message.h"

namespace Glimmet::Backend {

/// The redirect payment service: a shop creates a payment and sends the buyer to its page, where a test payment is
/// made, cancelled, or left waiting; the shop then reads the payment's status. Any thread may call it. With a folder
/// it keeps its payments there, in "payments.json", so that a payment outlives the run that served it.
///
///     POST ROUTE/v3/payments         Basic authentication with the shop's id and secret key
///     GET  ROUTE/v3/payments/ID      the same
///     GET  ROUTE/page/ID             the payment page, with the links ROUTE/page/ID/pay and ROUTE/page/ID/cancel
class PaymentService {
 public:
  /// `pageBase` is the address of the route, where the payment pages are. Without a folder the payments last as long
  /// as the service.
  PaymentService(std::string shopId, std::string secretKey, std::string pageBase, std::filesystem::path folder = {});

  Response Answer(const Request& request, const std::string& below);

 private:
  struct Payment {
    std::string id;
    std::string status = "pending";
    std::string amountValue;
    std::string currency;
    std::string description;
  };

  bool IsAuthorized(const Request& request) const;
  Response Create(const Request& request);
  Response Read(const std::string& id);
  Response Page(const std::string& id, const std::string& action);
  std::string Json(const Payment& payment) const;
  void Load();
  /// With the lock held, after every change; false when the file cannot be written.
  bool Keep() const;

  std::string expectedAuthorization;
  std::string pageBase;
  std::filesystem::path file;
  std::mutex mutex;
  std::map<std::string, Payment> payments;
  /// Each key's payment: a repeated request creates nothing new.
  std::map<std::string, std::string> byIdempotenceKey;
};

}  // namespace Glimmet::Backend
