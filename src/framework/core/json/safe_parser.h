#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types/json_depth.h"
#include "framework/core/json/json_object.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The forgiving JSON reader. It takes the first value of a text, skips stray commas, accepts capitalised literals,
/// reads an unreadable number as 0, and gives null at the level where it meets anything else that is ill-formed.
class SafeParser {
 public:
  static constexpr int kMaxDepth = kMaxJsonDepth;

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

  /// Where a container opens in the text, and how many entries it seems to hold.
  struct ContainerSize {
    size_t start = 0;
    size_t entries = 0;
  };

  explicit SafeParser(std::string_view text) : text(text) {}

  /// Containers are made at the size that this finds, before their entries, and filled in place. A document then lies
  /// in memory in the order in which it is written, without gaps: walking it, as the writer does, reads memory
  /// straight on. The count is a quick look that does not judge the text, so an ill-formed container may get less
  /// room or more than it takes.
  void CountEntries();
  /// The count for the container that opens at `start`; 0 when it has none. Containers are asked in the order of the
  /// text.
  size_t EntriesAt(size_t start);
  template <class Container>
  Container& ContainerToFill(const JsonObject& json);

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
  std::vector<ContainerSize> sizes;
  /// The first of `sizes` that no container has asked for yet.
  size_t nextSize = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
