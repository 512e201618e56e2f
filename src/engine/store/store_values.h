#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Glimmet {

using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;
/// The new value of each changed key; none for a deleted one.
using StoreChanges = std::map<std::string, std::optional<StoreValue>, std::less<>>;

}  // namespace Glimmet
