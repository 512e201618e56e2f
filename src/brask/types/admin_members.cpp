/*
 * Logs a value's drop-down entries on one line; an absent list and an empty one read the same.
 */
#include "brask/types/admin_members.h"

#include <fmt/ranges.h>

#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Detail {

void LogAdminChoices(const std::optional<std::vector<std::string>>& choices) {
  EngineLog::Info(fmt::format("choices: {}", choices ? fmt::format("{}", fmt::join(*choices, ", ")) : ""));
}

}  // namespace Glimmet::Vorn::Brask::Detail
