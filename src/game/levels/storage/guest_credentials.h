#pragma once

#include <optional>
#include <string>

#include "engine/base/time/date_time.h"
#include "engine/net/http_message.h"
#include "engine/routine/task.h"

namespace Glimmet::Pexo {

/// The temporary keys of a guest of an identity pool. They are fetched when first needed and renewed before they
/// expire. It must outlive the tasks that it hands out.
class GuestCredentials {
 public:
  GuestCredentials(std::string serviceUrl, std::string identityPoolID, std::string region)
      : serviceUrl(std::move(serviceUrl)), identityPoolID(std::move(identityPoolID)), region(std::move(region)) {}

  /// Callers share one request. Faults when the identity service gives no keys.
  Task<HttpSigning> GetKeys();
  /// For keys that the bucket has refused.
  void Forget() { renewAt = DateTime::MinValue(); }

 private:
  Task<HttpSigning> Renew();
  Task<std::string> Call(std::string action, std::string body) const;

  std::string serviceUrl;
  std::string identityPoolID;
  std::string region;
  std::string identityID;
  Task<HttpSigning> keys;
  DateTime renewAt;
};

}  // namespace Glimmet::Pexo
