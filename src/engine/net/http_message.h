#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Glimmet {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Keys that sign a request with Signature Version 4.
/// The address must be in canonical form already: escaped, with its query sorted by name.
struct HttpSigning {
  std::string region;
  std::string service = "s3";
  std::string accessKey;
  std::string secretKey;
  /// Comes with temporary keys; otherwise empty.
  std::string sessionToken;
};

struct HttpRequest {
  static constexpr double kDefaultTimeoutSeconds = 100;
  static constexpr size_t kDefaultMaxBodyBytes = 64 << 20;

  /// "http" or "https"; anything else is a connection error.
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  /// For the whole exchange, in the Clock's real time; 0 for none.
  double timeoutSeconds = kDefaultTimeoutSeconds;
  /// The most that the response's body may hold.
  size_t maxBodyBytes = kDefaultMaxBodyBytes;
  std::optional<HttpSigning> signing;
  /// Off for an answer that must come from the address asked: a redirect is then the answer itself.
  bool followRedirects = true;
};

enum class HttpResult {
  /// A whole answer with a status below 400.
  Success,
  /// No whole answer: no network, no such host, an untrusted certificate, a broken connection, a time-out.
  ConnectionError,
  /// A whole answer with a status of 400 or more.
  ProtocolError,
  /// The answer was larger than the request allowed.
  DataProcessingError,
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  /// 0 without a whole answer.
  int status = 0;
  HttpHeaders headers;
  std::string body;
  /// What went wrong, fit for a log; empty on success.
  std::string error;
  bool timedOut = false;

  bool Succeeded() const { return result == HttpResult::Success; }
  /// The first header of that name, in any case.
  std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Glimmet
