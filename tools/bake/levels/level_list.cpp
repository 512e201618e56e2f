/*
 * Reads the level list and writes it out as JSON. The list shares the statement syntax of the
 * scripts: the id stands where a verb would, and the count is the only argument.
 */
#include "bake/levels/level_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/core/files.h"
#include "bake/levels/script/statement.h"

namespace Glimmet::Bake {
namespace {

constexpr size_t kIdLength = 5;

// A missing or surplus argument becomes an empty text, which leaves the count at 0 and is refused.
// So is `12x`, where parsing stops before the end, and a number too large for an int, which also
// leaves 0.
int ReadCount(const Statement& line) {
  const std::string_view text = line.arguments.size() == 1 ? line.arguments.front() : std::string_view();
  int count = 0;
  if (std::from_chars(text.begin(), text.end(), count).ptr != text.end() || count < 1 || count > kDifferencesPerLevel) {
    throw line.Error(fmt::format("a count of differences from 1 to {} must follow the id", kDifferencesPerLevel));
  }
  return count;
}

}  // namespace

LevelList ReadLevelList(const std::filesystem::path& file) {
  LevelList list;
  for (const Statement& line : ParseStatements(ReadFile(file), file)) {
    const std::string& id = line.verb;
    // ListDocument and the output paths insert the id without escaping, which relies on this
    // check. The lambda takes unsigned char because isalnum is undefined for negative values.
    if (id.size() != kIdLength || !std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) != 0; })) {
      throw line.Error("an id is five letters or digits");
    }
    if (std::ranges::count(list, id, &ListedLevel::id) > 0) throw line.Error(id + " is listed twice");
    // The list is still empty while the first entry is being built, so only that one becomes the
    // tutorial.
    list.push_back({id, {.playedCount = ReadCount(line), .tutorial = list.empty()}});
  }
  return list;
}

std::string ListDocument(const LevelList& list) {
  std::vector<std::string> entries;
  for (const ListedLevel& level : list) {
    entries.push_back(fmt::format(R"(  {{"levelID":"{}","differenceCount":{},"reverseImage":false,"indexes":[]}})",
                                  level.id, level.challenge.playedCount));
  }
  return fmt::format("{{\"levels\":[\n{}\n]}}\n", fmt::join(entries, ",\n"));
}

}  // namespace Glimmet::Bake
