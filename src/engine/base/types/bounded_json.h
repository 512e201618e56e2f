#pragma once

/// Strict JSON text from outside the program, read within the depth that every reader keeps to.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/types/json_depth.h"

namespace Glimmet {

/// The value of the text; a discarded value (`is_discarded()`) when the text is not one JSON value, or when its
/// containers nest deeper than `kMaxJsonDepth`. Any thread may call it.
nlohmann::json ParseBoundedJson(std::string_view text);

}  // namespace Glimmet
