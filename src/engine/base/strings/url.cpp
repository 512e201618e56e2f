#include "engine/base/strings/url.h"

#include <fmt/format.h>

#include "engine/base/strings/text_util.h"

namespace Glimmet::Url {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
  std::string encoded;
  for (const char c : text) {
    encoded += IsUnreserved(c) || alsoKept.find(c) != std::string_view::npos
                   ? std::string(1, c)
                   : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return encoded;
}

}  // namespace

std::string Escape(std::string_view text) {
  return Replace(PercentEncode(text, " "), " ", "+");
}

std::string EscapePath(std::string_view path) {
  return PercentEncode(path, "/");
}

std::string EscapeSegment(std::string_view segment) {
  if (!segment.empty() && segment.find_first_not_of('.') == std::string_view::npos) {
    return Replace(segment, ".", "%2E");
  }
  return PercentEncode(segment, {});
}

}  // namespace Glimmet::Url
