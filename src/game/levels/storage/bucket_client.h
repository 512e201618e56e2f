#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/levels/storage/guest_credentials.h"

namespace Glimmet::Pexo {

/// Signed, path-style requests to one bucket of an S3-compatible store, retried while the failure may pass.
///
/// Every task succeeds with the last response. One that is a `ProtocolError` has the service's own message as its
/// `error`. Own the client through a `std::shared_ptr`.
class BucketClient : public std::enable_shared_from_this<BucketClient> {
 public:
  static constexpr double kTimeoutSeconds = 10;
  static constexpr int kMaxRetries = 3;

  /// Keys follow `bucketUrl` after a "/".
  BucketClient(std::string bucketUrl, GuestCredentials credentials)
      : bucketUrl(std::move(bucketUrl)), credentials(std::move(credentials)) {}

  Task<HttpResponse> GetObject(std::string_view key);
  Task<HttpResponse> GetObjectMetadata(std::string_view key);
  Task<HttpResponse> PutObject(std::string_view key, std::string content);
  Task<HttpResponse> ListObjects(std::string_view prefix, int maxKeys);
  /// The keys in an answer to `ListObjects`.
  static std::vector<std::string> ListedKeys(const HttpResponse& listing);

 private:
  std::string UrlOf(std::string_view key) const;
  Task<HttpResponse> Send(HttpRequest request);
  Task<HttpResponse> SendOnce(HttpRequest request);

  std::string bucketUrl;
  GuestCredentials credentials;
};

}  // namespace Glimmet::Pexo
