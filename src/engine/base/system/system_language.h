#pragma once

#include <string_view>

#include "engine/base/types/enum_table.h"

namespace Glimmet {

/// The languages that a device can report. Stored data and outside services rely on the numbers.
GLIMMET_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
             English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
             Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
             SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
             ChineseSimplified, ChineseTraditional, Hindi, Unknown);

/// The language of a POSIX locale name such as "zh_TW.UTF-8"; English for "C".
SystemLanguage SystemLanguageOfLocale(std::string_view locale);

/// Whether the language writes a decimal comma where English writes a point.
bool WritesDecimalComma(SystemLanguage language);

}  // namespace Glimmet
