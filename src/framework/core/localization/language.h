#pragma once

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The languages that can have a table. Up to Ukrainian the numbers are those of `SystemLanguage`; the names are
/// stored.
GLIMMET_ENUM(Language, Afrikaans = 0, Arabic = 1, Bulgarian = 4, Czech = 7, Danish = 8, Dutch = 9, English = 10,
             Finnish = 13, French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
             Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26,
             Polish = 27, PortuguesePortugal = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32,
             Slovenian = 33, Spanish = 34, Swedish = 35, Turkish = 37, Ukrainian = 38, Albanian = 39, Azerbaijani = 40,
             Kazakh = 41, Malay = 42, Portuguese = 43);

}  // namespace Glimmet::Vorn::Ostrel::GameData
