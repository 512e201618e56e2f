#include "backend/storage/storage_service.h"

#include <algorithm>

#include "engine/base/http_status.h"
#include "engine/base/strings/digest.h"
#include "engine/base/strings/html.h"
#include "engine/base/strings/number_text.h"

namespace Glimmet::Backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kMethodNotAllowed = 405;
constexpr int kMaxListedKeys = 1000;

enum Right : unsigned { kNone = 0, kRead = 1, kWrite = 2, kList = 4 };

/// What guests with keys, and everybody through the CDN, may do below each folder; nothing anywhere else. A player's
/// log is written and never read back, by guests or through the CDN, so that no player reads another's.
struct FolderRights {
  std::string_view folder;
  unsigned guests;
  unsigned cdn;
};
constexpr FolderRights kFolderRights[] = {
    {"production/", kRead, kRead},
    {"admin/test/", kRead, kRead},
    {"admin/logs/", kWrite, kNone},
    {"admin/performanceinfo/", kRead | kWrite | kList, kRead},
    // The asset bundles reach the game through the CDN alone.
    {"bundles/", kNone, kRead},
};

bool IsAllowed(std::string_view key, Right right, unsigned FolderRights::* who) {
  return std::ranges::any_of(kFolderRights, [&](const FolderRights& rights) {
    return key.starts_with(rights.folder) && (rights.*who & right) != 0;
  });
}

Response Xml(int status, std::string_view root) {
  return {.status = status,
          .contentType = "application/xml",
          .body = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n{}", root)};
}

Response Error(int status, std::string_view code, std::string_view message) {
  return Xml(status, fmt::format("<Error><Code>{}</Code><Message>{}</Message></Error>", code, message));
}

Response WrongMethod() {
  return Error(kMethodNotAllowed, "MethodNotAllowed", "The method is not allowed here.");
}

Response Denied() {
  return Error(kForbidden, "AccessDenied", "The key is not open to this request.");
}

bool IsRead(const Request& request) {
  return request.method == "GET" || request.method == "HEAD";
}

std::string EntityTag(std::string_view content) {
  return '"' + Md5Hex(content) + '"';
}

std::string Parameter(const Request& request, const std::string& name) {
  const auto found = request.query.find(name);
  return found == request.query.end() ? std::string() : found->second;
}

}  // namespace

Response StorageService::AnswerBucket(const Request& request, const std::string& key) {
  switch (identities.Check(request)) {
    case IdentityPool::Access::Denied:
      return Error(kForbidden, "InvalidAccessKeyId", "The access key is not known.");
    case IdentityPool::Access::Expired:
      return Error(kBadRequest, "ExpiredToken", "The token has expired.");
    case IdentityPool::Access::Granted:
      break;
  }
  if (IsRead(request) && key.empty()) {
    return IsAllowed(Parameter(request, "prefix"), kList, &FolderRights::guests) ? List(request) : Denied();
  }
  if (IsRead(request)) return IsAllowed(key, kRead, &FolderRights::guests) ? Get(key) : Denied();
  if (request.method != "PUT") return WrongMethod();
  return IsAllowed(key, kWrite, &FolderRights::guests) ? Put(key, request.body) : Denied();
}

Response StorageService::AnswerCdn(const Request& request, const std::string& key) const {
  if (!IsRead(request)) return WrongMethod();
  return IsAllowed(key, kRead, &FolderRights::cdn) ? Get(key) : Denied();
}

Response StorageService::Get(const std::string& key) const {
  std::optional<Bucket::Object> object = bucket.Get(key);
  if (!object) return Error(HttpStatus::kNotFound, "NoSuchKey", "The key does not exist.");
  return {.headers = {{"ETag", EntityTag(object->content)},
                      {"Last-Modified", object->lastModified.ToString(DateTime::kHttpFormat)}},
          .contentType = "application/octet-stream",
          .body = std::move(object->content)};
}

Response StorageService::Put(const std::string& key, const std::string& content) {
  if (content.size() > Bucket::kMaxUploadBytes) return Error(kBadRequest, "EntityTooLarge", "The object is too large.");
  if (!bucket.Put(key, content)) return Error(kForbidden, "AccessDenied", "Nothing can be stored under that key.");
  return {.headers = {{"ETag", EntityTag(content)}}};
}

Response StorageService::List(const Request& request) const {
  const std::vector<std::string> keys = bucket.Keys(Parameter(request, "prefix"));
  const int maxKeys = std::clamp(ParseInt(Parameter(request, "max-keys")).value_or(kMaxListedKeys), 0, kMaxListedKeys);
  const size_t count = std::min<size_t>(keys.size(), maxKeys);
  std::string contents;
  for (size_t i = 0; i < count; ++i)
    contents += fmt::format("<Contents><Key>{}</Key></Contents>", Html::Escape(keys[i], "&<>"));
  return Xml(200,
             fmt::format("<ListBucketResult><KeyCount>{}</KeyCount><IsTruncated>{}</IsTruncated>{}</ListBucketResult>",
                         count, count < keys.size(), contents));
}

}  // namespace Glimmet::Backend
