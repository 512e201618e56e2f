/*
 * Reads the game's string tables and writes them as one CSV, with a row per key and a column per
 * table. ReadStringTables yields the tables, LocalizationCsv lays them out as text, and the
 * extractor writes that to a file.
 */
#include "bake/localization/localization_export.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/core/bake_error.h"
#include "bake/core/files.h"

namespace Glimmet::Bake {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreak = "\n";

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    if (character == '"') quoted += '"';
    quoted += character;
  }
  return quoted + '"';
}

}  // namespace

std::string LocalizationCsv(const std::vector<TextTable>& tables) {
  std::vector<std::string> keys;
  // The map sorts its keys, so `keys` separately records the order of first appearance.
  std::map<std::string, std::vector<std::string>, std::less<>> cells;
  for (size_t column = 0; column < tables.size(); ++column) {
    for (const auto& [key, text] : tables[column].texts) {
      auto [found, added] = cells.try_emplace(key);
      if (added) keys.push_back(key);
      // Brings the row to exactly `column` cells. A key first seen in the third table gets two
      // blanks; a key repeated within one table loses its earlier text, so the last one wins.
      found->second.resize(column, "");
      found->second.push_back(text);
    }
  }
  std::string csv(kByteOrderMark);
  csv += "Key";
  for (const TextTable& table : tables) csv += "," + Quoted(table.name);
  csv += kLineBreak;
  for (const std::string& key : keys) {
    std::vector<std::string>& row = cells[key];
    row.resize(tables.size(), "");
    csv += Quoted(key);
    for (const std::string& text : row) csv += "," + Quoted(text);
    csv += kLineBreak;
  }
  return csv;
}

std::vector<TextTable> ReadStringTables(const std::filesystem::path& content) {
  const std::filesystem::path resources = content / "resources";
  // ordered_json keeps the file's order, where plain json would sort the languages and thereby the
  // columns.
  const nlohmann::ordered_json developer = nlohmann::ordered_json::parse(ReadFile(resources / "DeveloperData.json"));
  std::vector<TextTable> tables;
  for (const auto& [language, resource] : developer.at("LocalizationData").items()) {
    const std::filesystem::path file = resources / (resource.get<std::string>() + ".json");
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(ReadFile(file));
    // items() also walks arrays, with indexes as keys, so other types have to be refused here.
    if (!table.is_object()) throw BakeError(file, "not a table of texts");
    TextTable read{.name = language};
    for (const auto& [key, text] : table.items()) {
      // Values other than strings are kept as their JSON text, so the number 5 becomes "5".
      read.texts.emplace_back(key, text.is_string() ? text.get<std::string>() : text.dump());
    }
    tables.push_back(std::move(read));
  }
  return tables;
}

void LocalizationDictionaryExtractor::ExportDictionaryToCSV(const std::filesystem::path& filePath) const {
  // A bare file name has an empty parent path, which would fail the folder test.
  const std::filesystem::path target = std::filesystem::absolute(filePath);
  if (!std::filesystem::is_directory(target.parent_path())) throw BakeError(target.parent_path(), "no such folder");
  WriteFile(target, LocalizationCsv(tables));
  fmt::print(stderr, "glimmet-bake: CSV file saved to {}\n", target.string());
}

}  // namespace Glimmet::Bake
