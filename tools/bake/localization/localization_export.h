#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Glimmet::Bake {

/// One language's texts by key, in the table's own order.
struct TextTable {
  std::string name;
  std::vector<std::pair<std::string, std::string>> texts;
};

/// A spreadsheet of every text: a header "Key" and the quoted table names, then one row a key in the order in which
/// the keys first appear, each table's text in its column ("" where it has none). Double quotes inside a text are
/// doubled, so that a spreadsheet reads line breaks and commas back as part of the text. UTF-8 with a byte-order mark.
std::string LocalizationCsv(const std::vector<TextTable>& tables);

/// The game's string tables, in the order in which the developer data lists the languages.
std::vector<TextTable> ReadStringTables(const std::filesystem::path& content);

/// The translators' export: the tables, in their order as columns, into one spreadsheet file.
class LocalizationDictionaryExtractor {
 public:
  explicit LocalizationDictionaryExtractor(std::vector<TextTable> tables) : tables(std::move(tables)) {}

  /// Replaces the file; throws when its folder does not exist or it cannot be written. Success goes to the error
  /// stream, where the developer's log shows it.
  void ExportDictionaryToCSV(const std::filesystem::path& filePath) const;

 private:
  std::vector<TextTable> tables;
};

}  // namespace Glimmet::Bake
