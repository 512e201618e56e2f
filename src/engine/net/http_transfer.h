#pragma once

#include <future>
#include <memory>

#include <curl/curl.h>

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
    curl_easy_setopt(handle.get(), option, value);
  }
  void SetAddress();
  void SetMethodAndBody();
  void SetSigning(const HttpSigning& signing);
  void AddHeader(const std::string& line);

  HttpRequest request;
  HttpResponse response;
  size_t headerBytes = 0;
  std::promise<HttpResponse> promise;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
};

}  // namespace Glimmet
