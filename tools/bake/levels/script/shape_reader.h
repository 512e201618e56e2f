#pragma once

#include <optional>

#include "bake/levels/script/scope.h"
#include "bake/levels/script/statement.h"

namespace Glimmet::Bake {

/// The shape that a statement such as `rect` or `path` describes; nothing for any other verb. Throws ScriptError.
std::optional<Shape> ReadShape(const Statement& statement, const Scope& scope);

}  // namespace Glimmet::Bake
