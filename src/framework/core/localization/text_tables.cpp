/*
 * Finds, loads and keeps the text tables of one set of resources. A language's enum name is the
 * key to its resource, and the loaded table stays in the cache, which `TableOf` hands out by
 * reference.
 */
#include "framework/core/localization/text_tables.h"

#include "engine/base/system/system_info.h"
#include "framework/core/config/config_asset.h"
#include "framework/core/localization/localization.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

using GameData::Language;

std::vector<Language> TextTables::Languages() const {
  std::vector<Language> languages;
  for (const auto& [name, resource] : resources) {
    // A name that does not parse as a `Language` is left out of the list.
    if (const std::optional<Language> language = ParseEnum<Language>(name)) languages.push_back(*language);
  }
  return languages;
}

Language TextTables::DeviceLanguage() const {
  const auto device = static_cast<Language>(SystemInfo::Language());
  // Past Ukrainian the engine's numbers stand for other languages than the framework's.
  return device <= Language::Ukrainian && Has(device) ? device : Language::English;
}

const StrStrDict& TextTables::TableOf(Language language) {
  // The right side is evaluated first, so a load that throws leaves no empty table behind and the
  // next call tries again.
  if (!loaded.contains(language))
    loaded[language] = Core::Internal::LoadAsset<StrStrDict>(resources.At(EnumName(language)));
  return loaded.at(language);
}

std::string TextTables::TextOf(const StrStrDict& table, std::string_view key) {
  const std::string* text = table.Find(key);
  return text ? *text : std::string(Localization::kMissingText);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
