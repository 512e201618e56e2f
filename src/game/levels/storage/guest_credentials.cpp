/*
 * Turns an identity pool into temporary signing keys in two calls: GetId names a guest, and
 * GetCredentialsForIdentity gives that guest keys. GetKeys hands out the stored task until it has
 * failed or `renewAt` has come, and then starts Renew. The identity is reused from one renewal to
 * the next, which saves the first call.
 */
#include "game/levels/storage/guest_credentials.h"

#include <fmt/format.h>

#include "engine/base/types/plain_json.h"
#include "engine/net/http.h"

namespace Glimmet::Pexo {
namespace {

constexpr double kTimeoutSeconds = 10;
constexpr size_t kMaxAnswerBytes = 64 << 10;
/// Far more than a request takes, and than the two minutes by which a float can miss the expiry.
constexpr double kRenewalMarginMinutes = 15;

// This and the structs below mirror the service's JSON, so their member names must stay as the
// service spells them.
struct Pool {
  std::string IdentityPoolId;

  GLIMMET_FIELDS(Pool, GLIMMET_FIELD(IdentityPoolId));
};

struct Identity {
  std::string IdentityId;

  GLIMMET_FIELDS(Identity, GLIMMET_FIELD(IdentityId));
};

struct TemporaryKeys {
  std::string AccessKeyId;
  std::string SecretKey;
  std::string SessionToken;
  /// Seconds since 1970.
  float Expiration = 0;

  GLIMMET_FIELDS(TemporaryKeys, GLIMMET_FIELD(AccessKeyId), GLIMMET_FIELD(SecretKey), GLIMMET_FIELD(SessionToken),
                 GLIMMET_FIELD(Expiration));
};

struct Grant {
  TemporaryKeys Credentials;

  GLIMMET_FIELDS(Grant, GLIMMET_FIELD(Credentials));
};

}  // namespace

Task<HttpSigning> GuestCredentials::GetKeys() {
  // A renewal that is still running counts as usable, which is how callers come to share it. A
  // failed one does not, so the next call tries again.
  const bool isUsable = !keys.IsDone() || (keys.Succeeded() && DateTime::UtcNow() < renewAt);
  if (!isUsable) keys = Renew();
  return keys;
}

Task<HttpSigning> GuestCredentials::Renew() {
  // Kept only when it has brought keys: the pool may have dropped an identity that fails.
  std::string identity = std::exchange(identityID, {});
  if (identity.empty()) {
    const Task<std::string> getId = Call("GetId", PlainJson::ToJson(Pool{identityPoolID}));
    co_await getId;
    // An answer that cannot be parsed ends up as an empty identity, and so in the same error as
    // one without an identity.
    identity = PlainJson::FromJson<Identity>(getId.Result()).value_or(Identity{}).IdentityId;
    if (identity.empty()) throw std::runtime_error("The identity service gave no identity");
  }

  const Task<std::string> getKeys = Call("GetCredentialsForIdentity", PlainJson::ToJson(Identity{identity}));
  co_await getKeys;
  const TemporaryKeys granted = PlainJson::FromJson<Grant>(getKeys.Result()).value_or(Grant{}).Credentials;
  if (granted.AccessKeyId.empty() || granted.SecretKey.empty()) {
    throw std::runtime_error("The identity service gave no keys");
  }
  identityID = identity;
  // Keys that expire in 60 minutes are renewed after 45. This is set before the task ends, so
  // GetKeys never compares finished keys with the previous date.
  renewAt = DateTime::UnixEpoch().AddSeconds(granted.Expiration).AddMinutes(-kRenewalMarginMinutes);
  co_return HttpSigning{.region = region,
                        .accessKey = granted.AccessKeyId,
                        .secretKey = granted.SecretKey,
                        .sessionToken = granted.SessionToken};
}

Task<std::string> GuestCredentials::Call(std::string action, std::string body) const {
  const auto request = Http::Send({.url = serviceUrl,
                                   .method = "POST",
                                   .headers = {{"Content-Type", "application/x-amz-json-1.1"},
                                               {"X-Amz-Target", "AWSCognitoIdentityService." + action}},
                                   .body = std::move(body),
                                   .timeoutSeconds = kTimeoutSeconds,
                                   .maxBodyBytes = kMaxAnswerBytes});
  co_await request;
  const HttpResponse& response = request.Result();
  // Faults the task; BucketClient::SendOnce passes the fault's text on as the error of its
  // response.
  if (!response.Succeeded()) throw std::runtime_error(fmt::format("{} failed: {}", action, response.error));
  co_return response.body;
}

}  // namespace Glimmet::Pexo
