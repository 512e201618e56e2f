/*
 * Parses text that must be a JSON object and flattens its members into SDK values, turning
 * whatever has no matching kind into its JSON text.
 */
#include "platform/stand_in/json_members.h"

#include "engine/base/types/bounded_json.h"

namespace Glimmet::Platform {
namespace {

SdkValue ToSdkValue(const nlohmann::json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  // Must precede the general number test, which integers pass as well and would become doubles.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::optional<SdkMap> ReadJsonMembers(std::string_view text) {
  const nlohmann::json object = ParseBoundedJson(text);
  if (!object.is_object()) return std::nullopt;

  SdkMap members;
  for (const auto& [name, value] : object.items()) members.emplace_back(name, ToSdkValue(value));
  return members;
}

}  // namespace Glimmet::Platform
