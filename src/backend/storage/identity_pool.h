#pragma once

#include <map>
#include <mutex>
#include <string>

#include "backend/message.h"
#include "engine/base/time/clock.h"
#include "engine/base/time/date_time.h"

namespace Glimmet::Backend {

/// The identity service: gives any guest an identity and keys that last an hour. Any thread may call it.
class IdentityPool {
 public:
  enum class Access { Granted, Expired, Denied };

  explicit IdentityPool(const Clock& clock) : clock(clock) {}

  /// `GetId` and `GetCredentialsForIdentity`.
  Response Answer(const Request& request);
  /// Whether a request bears an access key and the secret session token that was issued with it. The token never leaves
  /// this machine, so the signature is not recomputed.
  Access Check(const Request& request) const;

 private:
  struct Session {
    std::string accessKey;
    DateTime expiry;
  };

  Response IssueKeys(const std::string& identityID);

  const Clock& clock;
  mutable std::mutex mutex;
  /// By token.
  std::map<std::string, Session> sessions;
};

}  // namespace Glimmet::Backend
