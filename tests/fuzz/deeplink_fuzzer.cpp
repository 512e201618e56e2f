// Any link parses, into pieces of itself that hold no separator.

#include <cstdint>
#include <cstdlib>

#include "framework/core/links/deeplink_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view link(reinterpret_cast<const char*>(data), size);
  const auto parsed = Glimmet::Vorn::Ostrel::Tools::DeeplinkManager::ParseAbsoluteURL(link);
  // A link may yield nothing at all, but once anything is returned the "path" entry must be there.
  if (!parsed.empty() && !parsed.contains("path")) std::abort();
  for (const auto& [key, value] : parsed) {
    // Each value must occur verbatim in the link, so decoding or rewriting one would abort.
    if (link.find(value) == link.npos || key.find_first_of("?&=") != key.npos) std::abort();
    // A path may hold "&" and "=", but not "?".
    if (value.find_first_of(key == "path" ? "?" : "?&=") != value.npos) std::abort();
  }
  return 0;
}
