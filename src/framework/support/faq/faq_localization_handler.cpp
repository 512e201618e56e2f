/*
 * Turns the FAQ's translation table into a map from key to text for one language. `SetLocaleISO`
 * picks a locale code from a number; `ReadData` then splits the table, looks for that code in the
 * header row, falls back to another column if it is missing, and fills `texts`, from which `Text`
 * answers. A fallback overwrites `locale`, so `SetLocaleISO` has to run before `ReadData`, and
 * `Locale()` names the column in use only after both.
 */
#include "framework/support/faq/faq_localization_handler.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {
namespace {

/// The numbers of the help desk's locale list.
constexpr std::array<int, 26> kSupportedLocales = {4,  7,  8,  9,  10, 13, 14, 15, 16, 18, 20, 21, 22,
                                                   23, 26, 27, 28, 29, 30, 34, 35, 37, 39, 40, 41, 42};

// Numbers 6 and 40 share "zh-cn", and 33 has no entry, so a lookup can come back empty and callers
// need a fallback.
constexpr std::pair<int, std::string_view> kSystemLanguageCodes[] = {
    {0, "af"},     {1, "ar"},  {2, "eu"},  {3, "be"},     {4, "bg"},     {5, "ca"},    {6, "zh-cn"},
    {7, "cs"},     {8, "da"},  {9, "nl"},  {10, "en-us"}, {11, "et"},    {12, "fo"},   {13, "fi"},
    {14, "fr"},    {15, "de"}, {16, "el"}, {17, "he"},    {18, "hu"},    {19, "is"},   {20, "id"},
    {21, "it"},    {22, "ja"}, {23, "ko"}, {24, "lv"},    {25, "lt"},    {26, "no"},   {27, "pl"},
    {28, "pt-br"}, {29, "ro"}, {30, "ru"}, {31, "hr"},    {32, "sk"},    {34, "es"},   {35, "sv"},
    {36, "th"},    {37, "tr"}, {38, "uk"}, {39, "vi"},    {40, "zh-cn"}, {41, "zh-tw"}};

int SystemLanguageNumber() {
  return static_cast<int>(SystemInfo::Language());
}

bool HasCell(const std::vector<std::string>& cells, std::string_view value) {
  return std::ranges::find(cells, value) != cells.end();
}

std::optional<std::size_t> FirstIgnoringCase(const std::vector<std::string>& cells, std::string_view value) {
  const std::string lowered = ToLower(value);
  const auto found = std::ranges::find_if(cells, [&](const std::string& cell) { return ToLower(cell) == lowered; });
  return found == cells.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - cells.begin()));
}

}  // namespace

std::optional<std::string> FaqLocalizationHandler::CodeOfSystemLanguage(int number) {
  for (const auto& [language, code] : kSystemLanguageCodes) {
    if (language == number) return std::string(code);
  }
  return std::nullopt;
}

// The device's number is put in first, so it passes the same check as a chosen one. 15 gives "de";
// 1 has the code "ar" but is not in the supported list, so it gives "en-us"; 42 is in the list but
// has no code, which `value_or` also turns into "en-us".
void FaqLocalizationHandler::SetLocaleISO(int localeNumber) {
  if (localeNumber == kDeviceLanguage) localeNumber = SystemLanguageNumber();
  locale = CheckIfLanguageSupported(localeNumber) ? CodeOfSystemLanguage(localeNumber).value_or(defaultLocale)
                                                  : defaultLocale;
}

// Skips the supported list and leaves `locale` alone: a device with number 1 gives "ar" here,
// where `SetLocaleISO` would settle on "en-us".
std::string FaqLocalizationHandler::SetLocaleISOForUserAuth() const {
  return CodeOfSystemLanguage(SystemLanguageNumber()).value_or(defaultLocale);
}

bool FaqLocalizationHandler::CheckIfLanguageSupported(int currentLocale) {
  return std::ranges::find(kSupportedLocales, currentLocale) != kSupportedLocales.end();
}

// Takes off one enclosing pair of quotes and leaves inner ones as they are. The size check keeps a
// lone quote from counting as both ends.
std::string FaqLocalizationHandler::GetRidOfCommaEscapers(std::string_view translation) {
  if (translation.size() >= 2 && translation.front() == '"' && translation.back() == '"') {
    translation = translation.substr(1, translation.size() - 2);
  }
  return std::string(translation);
}

std::vector<std::string> FaqLocalizationHandler::SplitCells(std::string_view line) {
  // A comma separates cells when an even number of quotes follows it up to the end of the line.
  std::vector<std::string> cells;
  const auto quotesAfter = [&](std::size_t from) {
    return std::count(line.begin() + static_cast<std::ptrdiff_t>(from), line.end(), '"');
  };
  // Counted once and lowered during the scan, so the rest of the line is not recounted at each
  // comma. In `k,"a,b",c` the commas see 2, 1 and 0 quotes left, so only the first and last split,
  // giving `k`, `"a,b"` and `c`; the quotes stay in the cell.
  long quotesLeft = quotesAfter(0);
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesLeft;
    if (line[i] == ',' && quotesLeft % 2 == 0) {
      cells.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last cell has no comma after it. This also means that there is always at least one cell,
  // so `row.front()` is valid in `ReadData`.
  cells.emplace_back(line.substr(start));
  return cells;
}

void FaqLocalizationHandler::ReadData(const std::string& helpCenterLocale, bool checkSuccess) {
  texts.clear();
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(translationsFile, lineSeparator)) {
    if (!line.empty()) rows.push_back(SplitCells(line));
  }
  if (rows.empty()) throw std::runtime_error("The FAQ's texts are empty");
  const std::vector<std::string>& header = rows.front();

  enum class Outcome { Success, Default, HelpCenter } outcome;
  std::size_t column = 0;
  // `HasCell` compares exactly; once it succeeds, the lookup that ignores case must find a cell
  // too, so its result can be dereferenced without a check.
  if (!locale.empty() && HasCell(header, locale)) {
    column = *FirstIgnoringCase(header, locale);
    outcome = Outcome::Success;
  } else if (helpCenterLocale.empty() || !HasCell(header, helpCenterLocale)) {
    // Only the default is matched without regard to case from the start, so a header cell "en-US"
    // serves for "en-us".
    const std::optional<std::size_t> fallback = FirstIgnoringCase(header, defaultLocale);
    if (!fallback) {
      throw std::runtime_error(
          "<color='red'><b>[ZENDESK ERROR]</b>Control the csv file under Zendesk/Localization folder, locale can not "
          "be found.</color>");
    }
    column = *fallback;
    locale = defaultLocale;
    outcome = Outcome::Default;
  } else {
    column = *FirstIgnoringCase(header, helpCenterLocale);
    locale = helpCenterLocale;
    outcome = Outcome::HelpCenter;
  }
  // Looked up whatever column was chosen, because single empty cells are filled from it. It may be
  // none when another column matched.
  defaultLocaleIndex = FirstIgnoringCase(header, defaultLocale);

  // Row 0 is the header. A cell that is empty or beyond the end of a short row takes the default
  // column's text; if that is lacking too, the key is kept with an empty text, so `Text` does not
  // throw for it.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& row = rows[r];
    const bool hasDefault = defaultLocaleIndex && *defaultLocaleIndex < row.size();
    std::string text;
    if (column < row.size()) {
      text = GetRidOfCommaEscapers(row[column]);
      if (text.empty() && hasDefault) text = GetRidOfCommaEscapers(row[*defaultLocaleIndex]);
    } else if (hasDefault) {
      text = GetRidOfCommaEscapers(row[*defaultLocaleIndex]);
    }
    if (!texts.emplace(row.front(), std::move(text)).second) {
      throw std::runtime_error(fmt::format("The FAQ's text \"{}\" stands twice", row.front()));
    }
  }

  if (checkSuccess) {
    const std::string_view key = outcome == Outcome::Success   ? "usdk_locale_set_success_message"
                                 : outcome == Outcome::Default ? "usdk_locale_set_default_locale_message"
                                                               : "usdk_locale_set_help_center_locale_message";
    // The pattern comes from the table, so it can't be checked at compile time and needs
    // `fmt::runtime`. A missing key or a malformed pattern throws here, after `texts` has been
    // filled.
    Core::Log::Info(Core::Internal::Tag::FAQ, fmt::format(fmt::runtime(Text(key)), locale));
  }
}

const std::string& FaqLocalizationHandler::Text(std::string_view key) const {
  const auto found = texts.find(key);
  if (found == texts.end()) throw std::out_of_range(fmt::format("The FAQ has no text \"{}\"", key));
  return found->second;
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
