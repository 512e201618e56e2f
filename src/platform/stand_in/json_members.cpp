#include "platform/stand_in/json_members.h"

#include <nlohmann/json.hpp>

namespace Glimmet::Platform {
namespace {

/// Writing a nested value out again recurses once a level.
constexpr int kDeepestNesting = 64;

SdkValue ToSdkValue(const nlohmann::json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::optional<SdkMap> ReadJsonMembers(std::string_view text) {
  bool isTooDeep = false;
  const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    isTooDeep = isTooDeep || depth > kDeepestNesting;
    return !isTooDeep;
  };
  const nlohmann::json object = nlohmann::json::parse(text, watchDepth, false);
  if (isTooDeep || !object.is_object()) return std::nullopt;

  SdkMap members;
  for (const auto& [name, value] : object.items()) members.emplace_back(name, ToSdkValue(value));
  return members;
}

}  // namespace Glimmet::Platform
