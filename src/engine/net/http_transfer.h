#pragma once

#include <future>
#include <memory>

#include "engine/net/curl_library.h"
#include "engine/net/http_message.h"

namespace Glimmet {

/// One request as a libcurl handle, and its response as it comes in. Internal to the HTTP client.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request) : request(std::move(request)) {}
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  std::future<HttpResponse> Response() { return promise.get_future(); }

  /// Null when the request cannot be sent as it stands.
  CURL* Prepare();
  CURL* Handle() const { return handle.get(); }
  void Finish(CURLcode code);

 private:
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);

  template <class Value>
  void Set(CURLoption option, Value value) {
    CurlLibrary::Get().easySetopt(handle.get(), option, value);
  }
  void SetAddress();
  void SetMethodAndBody();
  void SetSigning(const HttpSigning& signing);
  void AddHeader(const std::string& line);

  struct FreeLines {
    void operator()(curl_slist* lines) const { CurlLibrary::Get().slistFreeAll(lines); }
  };
  struct Cleanup {
    void operator()(CURL* easy) const { CurlLibrary::Get().easyCleanup(easy); }
  };

  HttpRequest request;
  HttpResponse response;
  size_t headerBytes = 0;
  std::promise<HttpResponse> promise;
  std::unique_ptr<curl_slist, FreeLines> headerLines;
  std::unique_ptr<CURL, Cleanup> handle;
};

}  // namespace Glimmet
