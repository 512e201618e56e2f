/*
 * Writes lines such as "gems is changed by 5 to 12 because of reward"; an empty reason string
 * still counts as a reason.
 */
#include "brask/inventory/item_logger.h"

#include <fmt/format.h>

#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Inventory {

void ConsoleLogger::Log(const std::string& id, int diff, int finalAmount, const std::optional<std::string>& reason) {
  if (!reason) return;
  EngineLog::Info(fmt::format("{} is changed by {} to {} because of {}", id, diff, finalAmount, *reason));
}

}  // namespace Glimmet::Vorn::Brask::Inventory
