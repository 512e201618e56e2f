#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// Adds up a session's revenue, its time in ads and levels and its frame rate, and sends them as "Session_Summary" when
/// the next session starts. The totals live in the store, so a session that ends in a kill is reported too.
class SessionSummarizer {
 public:
  static void Init();
  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
