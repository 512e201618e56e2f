/*
 * Converts between dotted text and four numbers, filling parts that were not given with a marker
 * that is left out again on output: "1.2" is held as 1, 2, -1, -1 and printed as "1.2".
 */
#include "engine/base/system/version.h"

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet {

std::optional<Version> Version::Parse(std::string_view text) {
  std::vector<int> parts;
  for (const std::string& piece : Split(text, '.')) {
    const std::optional<int> number = ParseInt(piece);
    // Refusing negative numbers also keeps the marker -1 from being read as a given part.
    if (!number || *number < 0) return std::nullopt;
    parts.push_back(*number);
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  parts.resize(4, kAbsent);
  return Version{parts[0], parts[1], parts[2], parts[3]};
}

std::string Version::ToString() const {
  std::vector<int> parts = {major, minor, build, revision};
  std::erase(parts, kAbsent);
  return Join(parts, ".");
}

}  // namespace Glimmet
