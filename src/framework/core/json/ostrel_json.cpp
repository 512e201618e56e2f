#include "framework/core/json/ostrel_json.h"

#include "framework/core/json/safe_parser.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

/// Copies the strings of a JSON text, and leaves each character between them to `rewrite(character, output)`.
template <class Rewrite>
std::string RewriteOutsideStrings(std::string_view text, Rewrite rewrite) {
  std::string output;
  bool inString = false;
  bool isEscaped = false;
  for (const char character : text) {
    if (character == '"' && !isEscaped) inString = !inString;
    isEscaped = character == '\\' && !isEscaped;
    if (inString) {
      output += character;
    } else {
      rewrite(character, output);
    }
  }
  return output;
}

std::string NewLine(int depth) {
  return '\n' + std::string(std::max(depth, 0), '\t');
}

}  // namespace

JsonObject OstrelJson::Deserialize(std::string_view text) {
  return SafeParser::Execute(text);
}

std::string OstrelJson::Prettify(std::string_view text) {
  return RewriteOutsideStrings(text, [depth = 0](char character, std::string& output) mutable {
    if (character == '}' || character == ']') output += NewLine(--depth);
    output += character;
    if (character == '{' || character == '[') output += NewLine(++depth);
    if (character == ',') output += NewLine(depth);
    if (character == ':') output += ' ';
  });
}

std::string OstrelJson::Uglify(std::string_view text) {
  return RewriteOutsideStrings(text, [](char character, std::string& output) {
    if (character != ' ' && character != '\t' && character != '\n') output += character;
  });
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
