#pragma once

#include <curl/curl.h>

namespace Glimmet {

/// The HTTP library's entry points. It is opened on first use rather than linked: with its own dependencies it is a
/// third of the libraries the game would load, and resolving them would delay every start by several milliseconds,
/// long before the first request. Internal to the HTTP client.
struct CurlLibrary {
  /// Opens it once, and readies it for transfers. Aborts when it is missing, as a linked library would.
  static const CurlLibrary& Get();

  CURL* (*easyInit)();
  CURLcode (*easySetopt)(CURL*, CURLoption, ...);
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
  void (*easyCleanup)(CURL*);
  const char* (*easyStrerror)(CURLcode);
  curl_slist* (*slistAppend)(curl_slist*, const char*);
  void (*slistFreeAll)(curl_slist*);
  CURLM* (*multiInit)();
  CURLMcode (*multiAddHandle)(CURLM*, CURL*);
  CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
  CURLMcode (*multiPerform)(CURLM*, int*);
  CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned, int, int*);
  CURLMcode (*multiWakeup)(CURLM*);
  CURLMsg* (*multiInfoRead)(CURLM*, int*);
  CURLMcode (*multiCleanup)(CURLM*);
};

}  // namespace Glimmet
