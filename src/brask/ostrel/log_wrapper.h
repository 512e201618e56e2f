#pragma once

#include "brask/ostrel/log.h"

namespace Glimmet::Vorn::Brask::Ostrel {

/// The second framework's log onto the first framework's: "OSTREL/" + tag + ": " + message, at the levels that the
/// first framework lets through.
class LogWrapper final : public ILogWrapper {
 public:
  void Any(std::string_view tag, std::string_view message) override;
  void AnySilent(std::string_view tag, std::string_view message) override;
  void Info(std::string_view tag, std::string_view message) override;
  void InfoSilent(std::string_view tag, std::string_view message) override;
  void Warning(std::string_view tag, std::string_view message) override;
  void WarningSilent(std::string_view tag, std::string_view message) override;
  void Error(std::string_view tag, std::string_view message) override;
  void ErrorSilent(std::string_view tag, std::string_view message) override;
  void CriticalError(std::string_view tag, std::string_view message) override;
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
