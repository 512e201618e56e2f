/*
 * Walks the headers in order and copies out the value, so that an empty one differs from a missing
 * one.
 */
#include "engine/net/http_message.h"

#include "engine/base/strings/text_util.h"

namespace Glimmet {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [headerName, value] : headers) {
    if (EqualsIgnoreCase(headerName, name)) return value;
  }
  return std::nullopt;
}

}  // namespace Glimmet
