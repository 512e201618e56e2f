#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/system/system_language.h"

namespace Glimmet::Platform::Java {

class JavaStandIn;

struct Currency {
  std::string code;
  std::string symbol;
};

/// The two-letter code that Java's `Locale` gives a language.
std::string LanguageCode(SystemLanguage language);
/// The currency of a country; dollars for one that the phone does not know.
Currency CurrencyOf(std::string_view region);
/// The number of keys in the engine's key-value store.
int32_t StoredKeyCount();

/// The package manager, display, resources, window insets and update check of the system, and the maker's storage,
/// classifier and locale plug-ins.
void DefineAndroidSystem(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
