/*
 * Writes the finds and misses of a level as event parameters. The finds are cut into pages by
 * their place in the list, and the same cut is used for indexes, hint usages and times, so equal
 * places in the three texts describe the same find.
 */
#include "game/services/analytics/parameter_texts.h"

#include <algorithm>

#include "engine/base/strings/number_text.h"

namespace Glimmet::Pexo {
namespace {

/// So many keep a parameter within the length that the analytics service accepts.
constexpr size_t kFindsPerParameter = 15;

using FindText = std::string (*)(const FoundDifferenceData&);

// Pages count from zero: of 20 finds, page 0 takes places 0 to 14 and page 1 places 15 to 19. A
// page that starts past the end never enters the loop and gives an empty text.
std::string PageText(std::span<const FoundDifferenceData> finds, size_t page, FindText textOf) {
  std::vector<std::string> texts;
  const size_t end = std::min(finds.size(), (page + 1) * kFindsPerParameter);
  for (size_t place = page * kFindsPerParameter; place < end; ++place) texts.push_back(textOf(finds[place]));
  return ListText(texts);
}

}  // namespace

std::string ConvertMissClickDataToString(std::span<const MissClickData> missClicks) {
  std::vector<std::string> texts;
  for (const auto& [position] : missClicks) {
    texts.push_back(fmt::format("({}, {})", FixedText(position.x, 2), FixedText(position.y, 2)));
  }
  return ListText(texts);
}

EventParams FoundDifferenceParameters(std::span<const FoundDifferenceData> finds) {
  EventParams parameters;
  const auto addPair = [&](const std::string& key, FindText textOf) {
    parameters.emplace_back(key, PageText(finds, 0, textOf));
    parameters.emplace_back(key + "_1", PageText(finds, 1, textOf));
  };
  addPair("found_differences_indexes", [](const auto& find) { return std::to_string(find.index); });
  addPair("found_differences_hint_usages", [](const auto& find) { return std::string(find.isHintUsed ? "1" : "0"); });
  addPair("found_differences_times", [](const auto& find) { return NumberText(find.time); });
  // Counts the whole list, so a thirty-first find shows here although neither page holds it.
  parameters.emplace_back("found_difference_count", static_cast<int>(finds.size()));
  return parameters;
}

}  // namespace Glimmet::Pexo
