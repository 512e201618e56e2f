/*
 * Writes key and value pairs as one text and reads them back, splitting at the key/value separator
 * first and only then at line feeds.
 */
#include "framework/data/remote_config/record_format.h"

#include <stdexcept>
#include <vector>

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

// A line feed is refused in a key only, because the reader takes the last one before the next
// separator as the end of the record.
bool FitsFormat(std::string_view key, std::string_view value) {
  return !Contains(key, kKeyValueSeparator) && key.find(kConfigSeparator) == std::string_view::npos &&
         !Contains(value, kKeyValueSeparator);
}

void AddRecord(ConfigValues& values, const std::string& key, std::string value) {
  if (!values.emplace(key, std::move(value)).second) throw std::invalid_argument("The key is repeated: " + key);
}

}  // namespace

std::string SerializeValues(const ConfigValues& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    if (FitsFormat(key, value)) text += fmt::format("{}{}{}{}", key, kKeyValueSeparator, value, kConfigSeparator);
  }
  if (!text.empty()) text.pop_back();
  return text;
}

ConfigValues DeserializeValues(std::string_view recordedData) {
  ConfigValues values;
  if (recordedData.empty()) return values;

  // Between two separators lie one record's value and, on the last line, the next record's key.
  const std::vector<std::string> pieces = Split(Trim(recordedData), kKeyValueSeparator);
  std::string key = pieces.front();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    if (piece.empty()) continue;
    // For the records a=1 and b=2 the middle piece is 1, a line feed and b. Searching from the end
    // leaves earlier line feeds to the value.
    const size_t recordEnd = piece.rfind(kConfigSeparator);
    if (recordEnd == std::string::npos) throw std::invalid_argument("The value holds a separator: " + key);
    AddRecord(values, key, piece.substr(0, recordEnd));
    key = piece.substr(recordEnd + 1);
  }
  // No key follows the last piece, so all of it is value.
  AddRecord(values, key, pieces.back());
  return values;
}

}  // namespace Glimmet::Vorn::Ostrel::GameData
