#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Glimmet::Platform {

/// A plain value as SDKs hand them out; the first kind is null.
using SdkValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
using SdkMap = std::vector<std::pair<std::string, SdkValue>>;

}  // namespace Glimmet::Platform
