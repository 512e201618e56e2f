/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of `Get` opens
 * the library, looks up each entry by name and runs the global initialisation before the table is
 * returned. A failure on the way prints its reason and aborts, so callers need not check the
 * entries for null.
 */
#include "engine/net/curl_library.h"

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace Glimmet {
namespace {

constexpr char kFileName[] = "libcurl.so.4";

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "Cannot use %s: %s\n", kFileName, what);
  std::abort();
}

// The function's type comes from the field that is filled, and nothing checks it against the
// symbol: name and field must match.
template <class Function>
void Resolve(void* library, const char* name, Function& function) {
  void* found = dlsym(library, name);
  if (!found) Fail(dlerror());
  function = reinterpret_cast<Function>(found);
}

CurlLibrary Open() {
  // Local, so that none of its names is searched for the game's own.
  void* library = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
  if (!library) Fail(dlerror());
  // A field added to `CurlLibrary` stays null until it gets a line here.
  CurlLibrary curl{};
  Resolve(library, "curl_easy_init", curl.easyInit);
  Resolve(library, "curl_easy_setopt", curl.easySetopt);
  Resolve(library, "curl_easy_getinfo", curl.easyGetinfo);
  Resolve(library, "curl_easy_cleanup", curl.easyCleanup);
  Resolve(library, "curl_easy_strerror", curl.easyStrerror);
  Resolve(library, "curl_slist_append", curl.slistAppend);
  Resolve(library, "curl_slist_free_all", curl.slistFreeAll);
  Resolve(library, "curl_multi_init", curl.multiInit);
  Resolve(library, "curl_multi_add_handle", curl.multiAddHandle);
  Resolve(library, "curl_multi_remove_handle", curl.multiRemoveHandle);
  Resolve(library, "curl_multi_perform", curl.multiPerform);
  Resolve(library, "curl_multi_poll", curl.multiPoll);
  Resolve(library, "curl_multi_wakeup", curl.multiWakeup);
  Resolve(library, "curl_multi_info_read", curl.multiInfoRead);
  Resolve(library, "curl_multi_cleanup", curl.multiCleanup);
  // Needed only once, so it is no part of the table.
  decltype(&curl_global_init) globalInit = nullptr;
  Resolve(library, "curl_global_init", globalInit);
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) Fail("it does not start");
  // It stays open for the rest of the run: its handles may outlive any one owner.
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // The language initialises a local static once, even when several threads arrive together; the
  // others wait.
  static const CurlLibrary library = Open();
  return library;
}

}  // namespace Glimmet
