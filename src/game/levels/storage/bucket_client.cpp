/*
 * Reads, writes, probes and lists objects of one bucket over HTTP. The public request methods only
 * fill in a URL and a method and hand over to Send, which repeats SendOnce until an answer is
 * final or the retries are used up. SendOnce gets keys, signs and sends; when the service calls
 * the keys stale it forgets them, so that the next attempt signs with new ones.
 */
#include "game/levels/storage/bucket_client.h"

#include <algorithm>
#include <array>

#include "engine/base/random.h"
#include "engine/base/strings/html.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/strings/url.h"
#include "engine/net/http.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Pexo {
namespace {

/// The longest wait before the first retry; it doubles with each further one.
constexpr float kFirstBackOffSeconds = 1;
constexpr std::array kPassingStatuses{408, 429, 500, 502, 503, 504};
/// Codes of answers that may pass whatever their status: the service gave up waiting for the request, or wants fewer.
constexpr std::array<std::string_view, 6> kPassingCodes{
    "RequestTimeout", "RequestTimeoutException", "SlowDown", "Throttling", "ThrottlingException", "RequestThrottled"};

/// The texts of all elements of that name. The service's documents are flat enough to need no parser.
std::vector<std::string> Elements(std::string_view xml, std::string_view name) {
  // Splitting "<Key>a</Key><Key>b</Key>" at "<Key>" gives "", "a</Key>" and "b</Key>". The first
  // piece is what precedes the first element, so it is dropped; the others are cut at their next
  // "<", leaving "a" and "b".
  std::vector<std::string> texts = Split(xml, fmt::format("<{}>", name));
  texts.erase(texts.begin());
  for (std::string& text : texts) text = Html::Decode(text.substr(0, text.find('<')));
  return texts;
}

std::string FromError(const HttpResponse& response, std::string_view element) {
  if (response.result != HttpResult::ProtocolError) return {};
  const std::vector<std::string> texts = Elements(response.body, element);
  return texts.empty() ? std::string() : texts.front();
}

bool AreKeysStale(const HttpResponse& response) {
  const std::string code = FromError(response, "Code");
  return code == "ExpiredToken" || code == "InvalidToken" || code == "InvalidAccessKeyId";
}

// Stale keys count as passing only because SendOnce has already forgotten them. The answer to a
// HEAD request has no body and so no code, which leaves its status and the connection to decide.
bool MayPass(const HttpResponse& response) {
  return response.result == HttpResult::ConnectionError || std::ranges::count(kPassingStatuses, response.status) > 0 ||
         std::ranges::count(kPassingCodes, FromError(response, "Code")) > 0 || AreKeysStale(response);
}

}  // namespace

Task<HttpResponse> BucketClient::GetObject(std::string_view key) {
  return Send({.url = UrlOf(key)});
}

Task<HttpResponse> BucketClient::GetObjectMetadata(std::string_view key) {
  return Send({.url = UrlOf(key), .method = "HEAD"});
}

Task<HttpResponse> BucketClient::PutObject(std::string_view key, std::string content) {
  return Send({.url = UrlOf(key), .method = "PUT", .body = std::move(content)});
}

Task<HttpResponse> BucketClient::ListObjects(std::string_view prefix, int maxKeys) {
  // In the form that is signed: sorted, and with every reserved character escaped.
  const std::string escapedPrefix = Replace(Url::EscapePath(prefix), "/", "%2F");
  // A prefix "a/b" is sent as "a%2Fb"; the parameters stand in alphabetical order, and a new one
  // must keep to it.
  return Send({.url = fmt::format("{}?list-type=2&max-keys={}&prefix={}", UrlOf(""), maxKeys, escapedPrefix)});
}

std::vector<std::string> BucketClient::ListedKeys(const HttpResponse& listing) {
  return Elements(listing.body, "Key");
}

std::string BucketClient::UrlOf(std::string_view key) const {
  return bucketUrl + "/" + Url::EscapePath(key);
}

Task<HttpResponse> BucketClient::Send(HttpRequest request) {
  // The coroutine owns a share of the client, because the waits below use `credentials` after the
  // caller may have let go.
  const std::shared_ptr<BucketClient> keepAlive = shared_from_this();
  request.timeoutSeconds = kTimeoutSeconds;
  for (int retries = 0;; ++retries) {
    // Passes a copy, since SendOnce moves its request away and a retry needs it whole.
    const Task<HttpResponse> attempt = SendOnce(request);
    co_await attempt;
    HttpResponse& response = attempt.Result();
    if (retries == kMaxRetries || !MayPass(response)) co_return std::move(response);
    // The random wait is at most 1, 2 and then 4 seconds, so clients that failed together do not
    // return together.
    co_await Tasks::Delay(Random::Value() * kFirstBackOffSeconds * static_cast<float>(1 << retries));
  }
}

Task<HttpResponse> BucketClient::SendOnce(HttpRequest request) {
  const Task<HttpSigning> keys = credentials.GetKeys();
  co_await keys;
  // A fault of the credentials becomes a plain response here, so callers have one kind of failure
  // to handle.
  if (!keys.Succeeded()) co_return HttpResponse{.error = keys.Error()};

  request.signing = keys.Result();
  const Task<HttpResponse> exchange = Http::Send(std::move(request));
  co_await exchange;
  HttpResponse& response = exchange.Result();
  if (AreKeysStale(response)) credentials.Forget();
  if (std::string message = FromError(response, "Message"); !message.empty()) response.error = std::move(message);
  co_return std::move(response);
}

}  // namespace Glimmet::Pexo
