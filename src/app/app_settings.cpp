/*
 * Reads the built-in settings file into flat, dotted keys with text values and lays the launch
 * options over it. ReadFile and Flatten turn a JSON file into such a map, and Overlay lets a
 * single value in after checking its key against the map so far and its form with Complaint. The
 * options' file goes first and the single overrides after it, in their given order, so the last
 * value for a key wins. The first problem throws FatalError, and no partly filled map is returned.
 */
#include "app/app_settings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/folders.h"
#include "engine/base/fatal_error.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/types/bounded_json.h"
#include "engine/base/types/enum_table.h"
#include "framework/core/config/app_store.h"

namespace Glimmet::App {
namespace {

/// Any key may follow, and its value is served as text.
constexpr std::string_view kRemoteValuePrefix = "backend.remote_config.";
// Nesting is followed until a key has eight parts; an object found at that depth is kept as JSON
// text, which also bounds the recursion of Flatten.
constexpr int kMostKeyParts = 8;
constexpr std::array<std::string_view, 4> kWholeNumberKeys = {"device.sdk_level", "device.dpi", "device.version_code",
                                                              "device.memory"};

bool IsRemoteValue(std::string_view key) {
  // The bare prefix with nothing after it does not count, so it gets no exemption from the key
  // check.
  return key.starts_with(kRemoteValuePrefix) && key.size() > kRemoteValuePrefix.size();
}

// The unsigned parameter matters: std::isalpha is undefined for a negative char, which a byte
// outside ASCII can be.
bool IsLetter(unsigned char character) {
  return std::isalpha(character);
}

// Takes digits alone, so "12" passes while "-1", "1.5" and an empty text do not.
bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

void Flatten(const nlohmann::json& object, const std::string& prefix, int depth, Settings::Values& values) {
  for (const auto& item : object.items()) {
    const std::string key = prefix + item.key();
    const nlohmann::json& value = item.value();
    // An object below the remote prefix is kept whole: {"backend":{"remote_config":{"a":{"b":1}}}}
    // gives the key backend.remote_config.a with the text {"b":1}, not a key ending in a.b.
    if (value.is_object() && !IsRemoteValue(key) && depth < kMostKeyParts) {
      Flatten(value, key + ".", depth + 1, values);
    } else {
      // Strings are stored without their JSON quotes and null as an empty text; true becomes
      // "true" and arrays stay JSON. A key met twice keeps the later value: {"a":{"b":1},"a.b":2}
      // gives "2" for a.b.
      values[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
    }
  }
}

// The caller picks the exit status, which tells a broken built-in file from a bad file named in
// the options.
Settings::Values ReadFile(const Files::Path& file, int failureStatus) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw FatalError("Cannot read the settings in " + file.string(), failureStatus);
  const nlohmann::json json = ParseBoundedJson(*text);
  if (!json.is_object()) throw FatalError(file.string() + " does not hold a JSON object", failureStatus);
  Settings::Values values;
  Flatten(json, "", 1, values);
  return values;
}

/// What the key takes, when the value is not that. An empty value means the default. `SystemInfo` checks the names
/// of platforms and languages.
std::optional<std::string_view> Complaint(std::string_view key, std::string_view value) {
  if (value.empty() || IsRemoteValue(key)) return std::nullopt;
  if ((key == "app.debug" || key == "device.dark_mode" || key == "sdk.store.pending") && value != "true" &&
      value != "false") {
    return "true or false";
  }
  if (key == "app.version" && !std::ranges::all_of(Split(value, '.'), IsNumber)) return "numbers joined by dots";
  if ((key == "device.region" || key == "backend.geolocation.country") &&
      (value.size() != 2 || !std::ranges::all_of(value, IsLetter)))
    return "a two-letter code";
  if (std::ranges::count(kWholeNumberKeys, key) && !IsNumber(value)) return "a whole number";
  if ((key == "device.font_scale" || key == "device.display_zoom") && !ParseFloat(value)) return "a number";
  if (key == "sdk.java.play_games_sign_in" && value != "fail" && value != "refuse") return "fail or refuse";
  if (key == "sdk.java.play_games_slots" && value != "fail" && value != "silent") return "fail or silent";
  if (key == "sdk.java.app_set" && value != "fail") return "fail";
  if (key == "sdk.java.app_update" && value != "available" && value != "fail") return "available or fail";
  if (key == "sdk.java.review" && value != "request" && value != "launch") return "request or launch";
  if (key == "store.build" && !ParseEnum<Vorn::Ostrel::Core::Store>(value))
    return "a store: PlayStore, AppStore, Samsung, Amazon, Huawei, Xiaomi, Arcade or Unknown";
  if (key == "device.auto_rotate" && value != "none" && !ParseInt(value)) return "a whole number or none";
  if (key == "device.cutout" && (Split(value, ',').size() != 4 || !std::ranges::all_of(Split(value, ','), IsNumber)))
    return "four whole numbers: top,bottom,left,right";
  if (key == "sdk.java.notification_permission" && value != "allowed" && value != "denied" && value != "blocked")
    return "allowed, denied or blocked";
  if (key == "sdk.java.notification_answer" && value != "allow" && value != "deny" && value != "ask")
    return "allow, deny or ask";
  if (key.ends_with("url") && !value.starts_with("http://") && !value.starts_with("https://")) {
    return "an address that begins with http:// or https://";
  }
  return std::nullopt;
}

void Overlay(Settings::Values& settings, const std::string& key, const std::string& value) {
  // Keys are matched exactly, so a misspelt one stops the launch instead of being ignored. Remote
  // values are exempt because their names are not known beforehand.
  if (!settings.contains(key) && !IsRemoteValue(key)) {
    throw FatalError(fmt::format("There is no setting \"{}\"", key), kUsageStatus);
  }
  // The value stays out of the message, since it may be a secret.
  if (const auto expected = Complaint(key, value)) {
    throw FatalError(fmt::format("The setting {} takes {}", key, *expected), kUsageStatus);
  }
  settings[key] = value;
}

}  // namespace

Settings::Values LoadSettings(const LaunchOptions& options) {
  // This map defines which keys exist, so it is taken as it is, without passing through Overlay.
  Settings::Values settings = ReadFile(Folders::Assets() / "settings.json", EXIT_FAILURE);
  if (!options.settingsFile.empty()) {
    for (const auto& [key, value] : ReadFile(options.settingsFile, kUsageStatus)) Overlay(settings, key, value);
  }
  for (const std::string& pair : options.overrides) {
    // Splits at the first equals sign, so the value may contain more of them: "some.key=a=b" sets
    // a=b. "app.version=" gives an empty value, which Complaint lets through.
    const size_t equals = pair.find('=');
    if (equals == std::string::npos) throw FatalError("--set takes KEY=VALUE, not \"" + pair + "\"", kUsageStatus);
    Overlay(settings, pair.substr(0, equals), pair.substr(equals + 1));
  }
  return settings;
}

}  // namespace Glimmet::App
