#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/json/serializable_dictionary.h"
#include "framework/core/localization/language.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// One set of tables, each loaded from its resource on first use.
class TextTables {
 public:
  /// From the name of a language to the name of its resource; it must outlive the tables.
  explicit TextTables(const StrStrDict& resources) : resources(resources) {}

  bool Has(GameData::Language language) const { return resources.contains(EnumName(language)); }
  std::vector<GameData::Language> Languages() const;
  /// The device's language when it has a table, else English.
  GameData::Language DeviceLanguage() const;

  /// Throws, naming the language or its resource, when either is missing.
  const StrStrDict& TableOf(GameData::Language language);

  /// "%@" for a key that the table lacks.
  static std::string TextOf(const StrStrDict& table, std::string_view key);

 private:
  const StrStrDict& resources;
  std::map<GameData::Language, StrStrDict> loaded;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
