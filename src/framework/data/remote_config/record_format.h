#pragma once

// The text format of the built-in defaults, the stored copy of the last fetch and the testers' overrides: records of
// key, U+222B and value, joined by line feeds. Nothing is escaped; a value may span lines and a key may not.

#include <map>
#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel::GameData {

constexpr std::string_view kKeyValueSeparator = "\u222B";
constexpr char kConfigSeparator = '\n';

using ConfigValues = std::map<std::string, std::string, std::less<>>;

/// Leaves out a pair that the format cannot hold, since it would make the whole text unreadable.
std::string SerializeValues(const ConfigValues& values);

/// White space around the whole text is lost. Throws std::invalid_argument for a repeated key, or for two separators
/// in one line with text between them.
ConfigValues DeserializeValues(std::string_view recordedData);

}  // namespace Glimmet::Vorn::Ostrel::GameData
