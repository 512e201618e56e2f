/*
 * Parses indented lines into a tree of statements. ParseStatements keeps a stack of open blocks,
 * one per depth, and AddLine appends each line to the block its indent selects, then returns the
 * block for the lines below it.
 */
#include "bake/levels/script/statement.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Glimmet::Bake {
namespace {

constexpr size_t kIndent = 2;

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // Only a `#` standing alone starts a comment, so a colour such as `#ff8800` stays a word.
  for (std::string word; stream >> word && word != "#";) words.push_back(word);
  return words;
}

bool IsPrefix(std::string_view verb) {
  return verb == "?" || verb == "!" || verb == "mirror" || verb == "cast";
}

void AddWord(Statement& statement, const std::string& word) {
  const size_t equals = word.find('=');
  // An option needs a leading letter and a value; `x=` and `=3` stay arguments.
  if (equals != std::string::npos && equals + 1 < word.size() && std::isalpha(static_cast<unsigned char>(word[0]))) {
    statement.options.push_back({word.substr(0, equals), word.substr(equals + 1)});
  } else {
    statement.arguments.push_back(word);
  }
}

/// Adds a line to a block, and answers the block that takes the lines indented below it.
Statements& AddLine(Statements& block, std::span<const std::string> words, const std::string& place) {
  Statement& statement = block.emplace_back();
  statement.place = place;
  statement.text = fmt::to_string(fmt::join(words, " "));
  statement.verb = words.front();

  const auto own = words.subspan(1);
  // A prefix verb keeps no words for itself: `? mirror disc` nests disc in mirror and mirror in
  // `?`.
  const auto end = IsPrefix(statement.verb) ? own.begin() : std::ranges::find(own, "do");
  const auto colon = std::find(own.begin(), end, ":");
  std::for_each(own.begin(), colon, [&](const std::string& word) { AddWord(statement, word); });
  if (colon != end) statement.items.assign(colon + 1, end);

  const auto nested = end != own.end() && *end == "do" ? end + 1 : end;
  // The innermost statement takes the indented lines, so those below `a do b` belong to b.
  return nested == own.end() ? statement.block : AddLine(statement.block, {nested, own.end()}, place);
}

}  // namespace

Statements ParseStatements(std::string_view text, const std::filesystem::path& file) {
  Statements statements;
  std::vector<Statements*> open{&statements};
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string place = fmt::format("{}:{}", file.string(), ++number);
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const size_t indent = line.find_first_not_of(' ');
    if (indent % kIndent != 0 || indent / kIndent >= open.size()) {
      throw BakeError(place, "indent by two spaces below the line that this one belongs to");
    }
    // Deeper blocks must be dropped before the append, which can move sibling statements and leave
    // pointers into them dangling.
    open.resize(indent / kIndent + 1);
    open.push_back(&AddLine(*open.back(), words, place));
  }
  return statements;
}

}  // namespace Glimmet::Bake
