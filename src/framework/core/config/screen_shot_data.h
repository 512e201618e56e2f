#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/json/json_markers.h"
#include "framework/core/localization/language.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The settings of the tool that takes the store's screenshots.
struct ScreenShotData {
  /// Loaded from the resource "ScreenShotData" on first use; throws while that is missing.
  static ScreenShotData& Instance();

  /// Pairs the keys with the values, as far as both lists go.
  std::map<GameData::Language, std::string> LanguageDict() const;

  float ReloadTime = 0.5f;
  float SecondsBeforeScreenShot = 3;
  std::string MenuSceneName = "Menu";
  std::string GameSceneName = "Game";
  std::vector<GameData::Language> LanguageKeys;
  std::vector<std::string> LanguageValues;

  GLIMMET_FIELDS(ScreenShotData, GLIMMET_FIELD(ReloadTime), GLIMMET_FIELD(SecondsBeforeScreenShot),
                 GLIMMET_FIELD(MenuSceneName), GLIMMET_FIELD(GameSceneName), GLIMMET_FIELD(LanguageKeys),
                 GLIMMET_FIELD(LanguageValues));
};

}  // namespace Glimmet::Vorn::Ostrel::Core
