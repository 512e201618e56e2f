#include "engine/base/types/bounded_json.h"

namespace Glimmet {
namespace {

/// Whether the containers of the text nest deeper than the limit. Brackets inside strings count for nothing; in a text
/// that is no JSON the answer does not matter, as the parser refuses it anyway.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (size_t place = 0; place < text.size(); ++place) {
    const char character = text[place];
    if (isInString) {
      if (character == '\\') {
        ++place;
      } else if (character == '"') {
        isInString = false;
      }
    } else if (character == '"') {
      isInString = true;
    } else if (character == '[' || character == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

nlohmann::json ParseBoundedJson(std::string_view text) {
  // The parser's own depth callback would do, but it makes a long array quadratic to read.
  if (IsTooDeep(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace Glimmet
