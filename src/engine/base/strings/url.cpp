#include "engine/base/strings/url.h"

#include <fmt/format.h>

#include "engine/base/strings/text_util.h"

namespace Glimmet::Url {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string PercentEncode(std::string_view text, char alsoKept) {
  std::string encoded;
  for (const char c : text) {
    encoded += IsUnreserved(c) || c == alsoKept ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return encoded;
}

}  // namespace

std::string Escape(std::string_view text) {
  return Replace(PercentEncode(text, ' '), " ", "+");
}

std::string EscapePath(std::string_view path) {
  return PercentEncode(path, '/');
}

}  // namespace Glimmet::Url
