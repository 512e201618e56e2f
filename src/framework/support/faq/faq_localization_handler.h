#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// The FAQ's own texts: a comma-separated table with one column per help-center locale code, of which the column of
/// the device's language is read, else that of the help center's locale, else "en-us".
class FaqLocalizationHandler : public Component {
 public:
  /// Stands for the device's system language in `SetLocaleISO`.
  static constexpr int kDeviceLanguage = 43;

  /// The table, as text. The template sets it from its resource.
  std::string translationsFile;

  const std::string& Locale() const { return locale; }
  /// `localeNumber` is a number of the help desk's locale list, or `kDeviceLanguage`.
  void SetLocaleISO(int localeNumber);
  /// The code of the device's system language, for the help desk's login.
  std::string SetLocaleISOForUserAuth() const;
  static bool CheckIfLanguageSupported(int currentLocale);
  /// Reads the table's column (see the class comment); throws when there is neither that column nor "en-us".
  void ReadData(const std::string& helpCenterLocale, bool checkSuccess);
  static std::string GetRidOfCommaEscapers(std::string_view translation);

  /// The text of `key`; throws `std::out_of_range` for a key that the table lacks.
  const std::string& Text(std::string_view key) const;
  /// One line of the table, split at the commas outside quotes.
  static std::vector<std::string> SplitCells(std::string_view line);
  /// The code for a device language's number, or none.
  static std::optional<std::string> CodeOfSystemLanguage(int number);

 private:
  std::map<std::string, std::string, std::less<>> texts;
  std::string locale;
  std::string defaultLocale = "en-us";
  std::optional<std::size_t> defaultLocaleIndex;
  char lineSeparator = '\n';
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
