#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/listener.h"
#include "framework/core/json/serializable_dictionary.h"
#include "framework/core/localization/language.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The game's texts by key, in the player's chosen language, else the device's, else English.
///
/// A table is a resource that holds one JSON object of key to text. `DeveloperData::LocalizationData` names the
/// resource of each language, in the order in which the languages are offered.
class Localization {
 public:
  using TextListener = Listener<const std::string&>;

  static constexpr std::string_view LANGUAGE_KEY = "OSK.Localization.Language";
  /// What a key without a text reads as.
  static constexpr std::string_view kMissingText = "%@";

  /// The table of the current language.
  static const StrStrDict& Instance();

  static GameData::Language GetLanguage();
  /// Stores the choice, and calls the listeners of every key with its new text.
  static void SetLanguage(GameData::Language language);
  static std::vector<GameData::Language> GetAvailableLanguages();

  static std::string GetText(std::string_view key);
  static std::string GetText(std::string_view key, GameData::Language language);

  /// A listener that throws is dropped.
  static void AddListener(const std::string& key, TextListener callback);
  static void RemoveListener(const std::string& key, const TextListener& callback);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
