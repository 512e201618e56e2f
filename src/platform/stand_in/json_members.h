#pragma once

#include <optional>
#include <string_view>

#include "platform/sdk_value.h"

namespace Glimmet::Platform {

/// The members of a strict JSON object, sorted by name; a nested array or object is given as its JSON text.
/// Nothing for any other text, or one that is nested unreasonably deep.
std::optional<SdkMap> ReadJsonMembers(std::string_view text);

}  // namespace Glimmet::Platform
