#pragma once

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// Sends "progressive_report", on storage sizes and use so far, when the player reaches one of the configured levels.
class ProgressiveReportLogger {
 public:
  static void Init();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
