#include "framework/core/config/screen_shot_data.h"

#include <algorithm>

#include "framework/core/config/config_asset.h"

namespace Glimmet::Vorn::Ostrel::Core {

ScreenShotData& ScreenShotData::Instance() {
  return Internal::CachedAsset<ScreenShotData>("ScreenShotData");
}

std::map<GameData::Language, std::string> ScreenShotData::LanguageDict() const {
  std::map<GameData::Language, std::string> texts;
  for (size_t index = 0; index < std::min(LanguageKeys.size(), LanguageValues.size()); ++index) {
    texts[LanguageKeys[index]] = LanguageValues[index];
  }
  return texts;
}

}  // namespace Glimmet::Vorn::Ostrel::Core
