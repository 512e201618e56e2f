/*
 * Carries one HTTP request through libcurl: checks it, turns it into options on an easy handle,
 * gathers headers and body through callbacks, and settles a future with the outcome. Prepare comes
 * first, then the caller runs the handle, and Finish ends it, once, as a promise takes only one
 * value. libcurl holds bare pointers to this object, its body text and its header lines, so the
 * object must stay in place until the handle is done.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>

#include "engine/base/strings/digest.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet {
namespace {

// One redirect more fails the transfer, which Finish reports as a connection error.
constexpr long kMaxRedirects = 8;
constexpr size_t kMaxHeaderBytes = 256 << 10;
constexpr long kFirstErrorStatus = 400;

bool HasControlCharacter(std::string_view text) {
  // Compared as unsigned bytes: as a signed one, the UTF-8 byte 0xC3 would be -61 and count as a
  // control character.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

/// A line break in any of these would let its author write headers, or a second request.
bool IsWellFormed(const HttpRequest& request) {
  const auto isBroken = [](const auto& header) { return HasControlCharacter(header.first + header.second); };
  const std::string signing = request.signing ? request.signing->accessKey + request.signing->sessionToken : "";
  return !HasControlCharacter(request.method + request.url + signing) &&
         std::ranges::none_of(request.headers, isBroken);
}

}  // namespace

CURL* HttpTransfer::Prepare() {
  // A malformed request leaves the handle null, just as a failed easyInit does.
  if (IsWellFormed(request)) handle.reset(CurlLibrary::Get().easyInit());
  if (!handle) return nullptr;
  // Keeps libcurl from using signals for time-outs, which do not go together with threads.
  Set(CURLOPT_NOSIGNAL, 1L);
  // Giving up a request must not wait for its name look-up.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_HEADERFUNCTION, OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, OnBody);
  Set(CURLOPT_WRITEDATA, this);
  SetAddress();
  SetMethodAndBody();
  if (request.signing) SetSigning(*request.signing);
  for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
  // Comes after the last AddHeader, because the list has no head until the first line is added.
  Set(CURLOPT_HTTPHEADER, headerLines.get());
  return handle.get();
}

void HttpTransfer::Finish(CURLcode code) {
  // Both callbacks refuse data by an error return, which libcurl reports as this code, so headers
  // past their limit end here too.
  if (code == CURLE_WRITE_ERROR) {
    promise.set_value({.result = HttpResult::DataProcessingError, .error = "The response is too large"});
  } else if (code != CURLE_OK) {
    // The result stays at its default, ConnectionError; headers and body received so far are left
    // out.
    promise.set_value({.error = CurlLibrary::Get().easyStrerror(code)});
  } else {
    long status = 0;
    CurlLibrary::Get().easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A redirect that was not followed counts as a success: 302 is below 400.
    response.result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
    if (!response.Succeeded()) response.error = fmt::format("HTTP status {}", status);
    promise.set_value(std::move(response));
  }
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  const std::string_view line(data, size * count);
  // Adds up over the whole transfer, redirects included; it is not reset with the headers below.
  transfer.headerBytes += line.size();
  if (transfer.headerBytes > kMaxHeaderBytes) return CURL_WRITEFUNC_ERROR;
  if (line.starts_with("HTTP/")) {
    // The headers so far were those of a redirect.
    transfer.response.headers.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    transfer.response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  return line.size();
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // Checked before appending, so the body stays within the limit; one of exactly that size still
  // passes.
  if (transfer.response.body.size() + size * count > transfer.request.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
  transfer.response.body.append(data, size * count);
  return size * count;
}

void HttpTransfer::SetAddress() {
  // libcurl copies string options, so their text may go after the call. The body in
  // SetMethodAndBody is the exception.
  Set(CURLOPT_URL, request.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that starts on https must not be sent on to plain http. Schemes ignore case, hence
  // the lowering.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url).starts_with("https:") ? "https" : "http,https");
  // A signature holds for one address, and its token is not for another host's eyes.
  Set(CURLOPT_FOLLOWLOCATION, request.signing || !request.followRedirects ? 0L : 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  // A proxy named by the environment cannot reach this machine's loopback.
  if (request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
}

void HttpTransfer::SetMethodAndBody() {
  if (request.method == "GET") return;
  if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
  // The body options below make this a POST; this replaces only the method's name, as for PUT.
  if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // Without a size, libcurl would measure the body up to its first zero byte.
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  Set(CURLOPT_POSTFIELDS, request.body.data());
  const auto isContentType = [](const auto& header) { return EqualsIgnoreCase(header.first, "Content-Type"); };
  // Without this line libcurl would label the body as a web form.
  if (std::ranges::none_of(request.headers, isContentType)) AddHeader("Content-Type: application/octet-stream");
}

void HttpTransfer::SetSigning(const HttpSigning& signing) {
  Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:{}", signing.region, signing.service).c_str());
  Set(CURLOPT_USERNAME, signing.accessKey.c_str());
  Set(CURLOPT_PASSWORD, signing.secretKey.c_str());
  AddHeader("x-amz-content-sha256: " + Sha256Hex(request.body));
  if (!signing.sessionToken.empty()) AddHeader("x-amz-security-token: " + signing.sessionToken);
}

void HttpTransfer::AddHeader(const std::string& line) {
  // slistAppend returns the head, which is new for the first line, so ownership passes through the
  // call and back.
  headerLines.reset(CurlLibrary::Get().slistAppend(headerLines.release(), line.c_str()));
}

}  // namespace Glimmet
