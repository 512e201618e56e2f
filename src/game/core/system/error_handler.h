#pragma once

#include <optional>
#include <string>

#include "engine/base/engine_log.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "game/core/system/daily_log.h"

namespace Glimmet::Pexo {

/// Copies the engine's log into the admin folder: every line into a daily file, which goes with a support mail, and in
/// testers' builds (a version of three parts) the errors into "errorLogs.txt" as well.
class ErrorHandler : public Component {
 public:
  static inline Ref<ErrorHandler> Instance;

  /// The daily file's name. A run that passes midnight keeps its first file.
  const std::string& LogsName() const { return logsName; }

  /// Uploads the daily file as `extraTag` + its name; nothing is captured meanwhile. The task never faults.
  Task<> UploadLogs(std::string extraTag);

 private:
  void OnCreate() override { Instance = this; }
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void SaveNow();
  void HandleLog(const LogMessage& message);
  void HandleMailLog(const LogMessage& message);

  std::string filePath;
  std::string logsName;
  std::optional<DailyLog> dailyLog;
  /// In unscaled time.
  double nextSave = 0;
  bool isUploading = false;
};

}  // namespace Glimmet::Pexo
