#pragma once

#include <string>
#include <string_view>

/// Percent-encoding of UTF-8 texts. Letters, digits and "-_.~" always stand for themselves.
namespace Glimmet::Url {

/// For a query or form value: a space becomes "+".
std::string Escape(std::string_view text);
/// For a path: "/" stays, and a space becomes "%20".
std::string EscapePath(std::string_view path);
/// For one segment of a path: "/" is encoded too, and so is a segment of dots alone, which would climb the path.
std::string EscapeSegment(std::string_view segment);

}  // namespace Glimmet::Url
