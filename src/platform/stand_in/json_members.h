#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Glimmet::Platform {

/// A plain value as SDKs hand them out; the first kind is null.
using SdkValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
using SdkMap = std::vector<std::pair<std::string, SdkValue>>;

/// The members of a strict JSON object, sorted by name; a nested array or object is given as its JSON text.
/// Nothing for any other text, or one that is nested unreasonably deep.
std::optional<SdkMap> ReadJsonMembers(std::string_view text);

}  // namespace Glimmet::Platform
