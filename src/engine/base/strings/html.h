#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Character references of HTML and XML texts, in UTF-8.
namespace Glimmet::Html {

/// The characters that `Escape` writes as references unless told fewer.
constexpr std::string_view kSpecialCharacters = "&<>\"'";

/// `text` with each of `characters` (a subset of "&<>\"'") written as "&amp;", "&lt;", "&gt;", "&quot;" or "&#39;".
std::string Escape(std::string_view text, std::string_view characters = kSpecialCharacters);

struct Reference {
  /// As written, which may be no character at all (0, a surrogate, or beyond U+10FFFF).
  char32_t character = 0;
  /// Of the reference, "&" and ";" included.
  std::size_t length = 0;
};
/// The reference at the start of `text`: "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;" (read as a plain space),
/// "&#N;" or "&#xN;". None when it is no reference that this knows, or is not closed.
std::optional<Reference> ReadReference(std::string_view text);

/// `text` with its references read in one pass, so that "&amp;lt;" gives "&lt;"; a number that is no character gives
/// U+FFFD, and whatever is no reference stays as written.
std::string Decode(std::string_view text);

}  // namespace Glimmet::Html
