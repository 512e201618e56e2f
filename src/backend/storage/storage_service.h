#pragma once

#include <string>

#include "backend/message.h"
#include "backend/storage/bucket.h"
#include "backend/storage/identity_pool.h"

namespace Glimmet::Backend {

/// The local cloud storage as HTTP: the bucket for guests with keys, and the CDN in front of it for everybody.
/// Entity tags are MD5 digests. Any thread may call it.
class StorageService {
 public:
  StorageService(const Clock& clock, BucketFolders folders) : identities(clock), bucket(std::move(folders)) {}

  Response AnswerIdentity(const Request& request) { return identities.Answer(request); }
  /// GET, HEAD and PUT of an object; without a key, the listing.
  Response AnswerBucket(const Request& request, const std::string& key);
  Response AnswerCdn(const Request& request, const std::string& key) const;

 private:
  Response Get(const std::string& key) const;
  Response Put(const std::string& key, const std::string& content);
  Response List(const Request& request) const;

  IdentityPool identities;
  Bucket bucket;
};

}  // namespace Glimmet::Backend
