/*
 * Turns a message into one line for the engine's log and, above `Low`, a coloured row for the
 * testers' panel as well. The three public methods differ only in the engine function that they
 * pass to `Write`.
 */
#include "game/core/system/logger.h"

#include "engine/base/engine_log.h"
#include "game/core/admin_hooks.h"

namespace Glimmet::Pexo {
namespace {

void Write(void (*engineLog)(std::string), std::string_view message, LogTopic topic, ImportanceDegree importance) {
  if (importance != ImportanceDegree::Low) {
    const std::string_view color = importance == ImportanceDegree::High ? "yellow" : "white";
    Guarded("the testers' info panel", [&] {
      AdminHooks::OnInfoPanelRow.Raise(fmt::format("<b>{}</b><color={}> / {}</color>", topic, color, message));
    });
  }
  // `ErrorHandler` leaves lines with "PEXO/NOTIFICATION" out of the daily file, so a change to
  // this prefix must be made there too.
  engineLog(fmt::format("PEXO/{}: {}", topic, message));
}

}  // namespace

void Logger::Log(std::string_view message, LogTopic topic, ImportanceDegree importance) {
  Write(EngineLog::Info, message, topic, importance);
}

void Logger::LogWarning(std::string_view message, LogTopic topic, ImportanceDegree importance) {
  Write(EngineLog::Warning, message, topic, importance);
}

void Logger::LogError(std::string_view message, LogTopic topic, ImportanceDegree importance) {
  Write(EngineLog::Error, message, topic, importance);
}

}  // namespace Glimmet::Pexo
