#pragma once

/// Where an inventory reports the changes of its loggable items. `ConsoleLogger` writes one engine log line for each
/// change that has a reason; `FirebaseLogger` reports nothing.

#include <optional>
#include <string>

namespace Glimmet::Vorn::Brask::Inventory {

class ItemLogger {
 public:
  virtual ~ItemLogger() = default;
  virtual void Log(const std::string& id, int diff, int finalAmount, const std::optional<std::string>& reason) = 0;
};

class ConsoleLogger : public ItemLogger {
 public:
  void Log(const std::string& id, int diff, int finalAmount, const std::optional<std::string>& reason) override;
};

class FirebaseLogger : public ItemLogger {
 public:
  void Log(const std::string&, int, int, const std::optional<std::string>&) override {}
};

}  // namespace Glimmet::Vorn::Brask::Inventory
