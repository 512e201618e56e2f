/*
 * Turns a locale name into a language by cutting out its language code and looking up that code's
 * position in a table parallel to the enum. Codes that the table cannot settle by position are
 * handled before the lookup.
 */
#include "engine/base/system/system_language.h"

#include <algorithm>
#include <array>

#include "engine/base/strings/text_util.h"

namespace Glimmet {
namespace {

/// The two-letter ISO 639 codes, in the order of `SystemLanguage`.
constexpr auto kCodes = std::to_array<std::string_view>(
    {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
     "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
     "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi", ""});
// Catches an enumerator added without its code, but not a wrong order, which would silently shift
// the results.
static_assert(kCodes.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

constexpr std::array kDecimalCommaLanguages = {
    SystemLanguage::Dutch,   SystemLanguage::French,  SystemLanguage::German,
    SystemLanguage::Italian, SystemLanguage::Polish,  SystemLanguage::Portuguese,
    SystemLanguage::Russian, SystemLanguage::Spanish, SystemLanguage::Turkish};

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
  // Cuts at the first territory, encoding or modifier mark: "de_DE.UTF-8" gives "de", found at
  // index 15, which is German.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  // An empty code must be caught here, or it would match the table's empty last entry and give
  // Unknown.
  if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
  if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
  if (code == "sr" || code == "bs") return SystemLanguage::SerboCroatian;
  // The table has "zh" three times and a search would stop at the first, plain Chinese. The
  // territory decides the script instead, and "zh" alone gives the simplified one.
  if (code == "zh") {
    const bool traditional = Contains(locale, "_TW") || Contains(locale, "_HK") || Contains(locale, "_MO");
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  const auto found = std::ranges::find(kCodes, code);
  return found == kCodes.end() ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - kCodes.begin());
}

bool WritesDecimalComma(SystemLanguage language) {
  return std::ranges::find(kDecimalCommaLanguages, language) != kDecimalCommaLanguages.end();
}

}  // namespace Glimmet
