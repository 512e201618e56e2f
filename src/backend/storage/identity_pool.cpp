#include "backend/storage/identity_pool.h"

#include <random>

#include "engine/base/strings/text_util.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::Backend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kIdentityPrefix = "local:";
constexpr double kKeyHours = 1;
constexpr size_t kMaxSessions = 1000;

std::string RandomText() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

Response Reply(const Json& body, int status = 200) {
  return {.status = status, .contentType = "application/x-amz-json-1.1", .body = body.dump()};
}

Response Refuse(std::string_view type) {
  constexpr int kBadRequest = 400;
  return Reply({{"__type", type}}, kBadRequest);
}

}  // namespace

Response IdentityPool::Answer(const Request& request) {
  const Json body = ParseBoundedJson(request.body);
  if (request.method != "POST" || !body.is_object()) return Refuse("SerializationException");

  const std::string target = request.Header("x-amz-target");
  if (target == "AWSCognitoIdentityService.GetId") {
    return Reply({{"IdentityId", std::string(kIdentityPrefix) + RandomText()}});
  }
  if (target != "AWSCognitoIdentityService.GetCredentialsForIdentity") return Refuse("UnknownOperationException");
  const auto identity = body.find("IdentityId");
  if (identity == body.end() || !identity->is_string() || !identity->get<std::string>().starts_with(kIdentityPrefix)) {
    return Refuse("ResourceNotFoundException");
  }
  return IssueKeys(*identity);
}

IdentityPool::Access IdentityPool::Check(const Request& request) const {
  const std::scoped_lock lock(mutex);
  const auto found = sessions.find(request.Header("x-amz-security-token"));
  if (found == sessions.end()) return Access::Denied;
  const Session& session = found->second;
  if (!request.Header("authorization").starts_with("AWS4-HMAC-SHA256 Credential=" + session.accessKey + "/")) {
    return Access::Denied;
  }
  return DateTime(clock.UtcTicks()) < session.expiry ? Access::Granted : Access::Expired;
}

Response IdentityPool::IssueKeys(const std::string& identityID) {
  const std::string token = RandomText();
  const Session session = {ToUpper(RandomText()), DateTime(clock.UtcTicks()).AddHours(kKeyHours)};
  const std::scoped_lock lock(mutex);
  // A client whose session is dropped is refused once, and asks again.
  if (sessions.size() >= kMaxSessions) sessions.clear();
  sessions[token] = session;
  return Reply({{"IdentityId", identityID},
                {"Credentials",
                 {{"AccessKeyId", session.accessKey},
                  {"SecretKey", RandomText()},
                  {"SessionToken", token},
                  {"Expiration", (session.expiry - DateTime::UnixEpoch()).TotalSeconds()}}}});
}

}  // namespace Glimmet::Backend
