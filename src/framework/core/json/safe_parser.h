#pragma once

#include <string>
#include <string_view>

#include "framework/core/json/json_object.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The forgiving JSON reader. It takes the first value of a text, skips stray commas, accepts capitalised literals,
/// reads an unreadable number as 0, and gives null at the level where it meets anything else that is ill-formed.
class SafeParser {
 public:
  static constexpr int kMaxDepth = 256;

  /// Throws JsonError for a broken "\u" escape, and for containers nested deeper than `kMaxDepth`.
  static JsonObject Execute(std::string_view text);

 private:
  enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
  };

  explicit SafeParser(std::string_view text) : text(text) {}

  bool AtEnd() const { return offset >= text.size(); }
  void SkipCharacter();
  /// The length in bytes of the white-space character that comes next; 0 for any other.
  size_t WhitespaceLength() const;
  void EatWhitespace();
  std::string_view NextWord();
  Token NextToken();

  JsonObject ParseByToken(Token token, int depth);
  JsonObject ParseObject(int depth);
  JsonObject ParseArray(int depth);
  JsonObject ParseNumber();
  std::string ParseString();
  void ParseEscape(std::string& into);
  char32_t ParseUnit();

  std::string_view text;
  size_t offset = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
