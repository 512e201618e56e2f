#include "game/core/system/error_handler.h"

#include <algorithm>

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/scene/time.h"
#include "game/core/clock/timer.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"
#include "game/levels/storage/aws_controller.h"

namespace Glimmet::Pexo {
namespace {

constexpr double kSaveInterval = 1;

/// Lines that come so often that they would push everything else out of the daily file.
constexpr std::string_view kChatter[] = {"PEXO/NOTIFICATION", "Invoking event: OnBannerAd",
                                         "Invoking event: OnInterstitial", "Listener has been added to callback",
                                         "Listener has been removed from callback"};

bool KeepsErrorLog() {
  return (PlatformDetect::IsEditor() || PlatformDetect::IsAndroid()) &&
         std::ranges::count(SystemInfo::AppVersion(), '.') == 2;
}

std::string Entry(const LogMessage& message, std::string_view afterTime) {
  return fmt::format("{}{}{}\n{}\n\n", Timer::GetCurrentTime().ToString(), afterTime, message.text, message.stackTrace);
}

}  // namespace

Task<> ErrorHandler::UploadLogs(std::string extraTag) {
  if (!dailyLog) co_return;
  const Ref<ErrorHandler> self = this;
  SaveNow();
  isUploading = true;
  co_await AWSController::Instance->UploadFileToS3Async(dailyLog->Path(),
                                                        Strings::AwsPaths::AWSLogs + extraTag + logsName);
  if (self) isUploading = false;
}

void ErrorHandler::Start() {
  const std::string folder = Strings::LocalPaths::adminPath();
  filePath = folder + "errorLogs.txt";
  logsName = fmt::format("{}_{}.txt", SystemInfo::DeviceId(), Timer::GetCurrentTime().ToString("yyyy-MM-dd"));
  dailyLog.emplace(folder + logsName);

  if (KeepsErrorLog()) Subscribe<&ErrorHandler::HandleLog>(EngineLog::OnMessage);
  Subscribe<&ErrorHandler::HandleMailLog>(EngineLog::OnMessage);
}

void ErrorHandler::Update() {
  // A finger on the screen logs a line in every frame: the worker that writes them out is woken once a second, and a
  // pause or the quit saves at once.
  if (Time::UnscaledElapsed() < nextSave) return;
  nextSave = Time::UnscaledElapsed() + kSaveInterval;
  dailyLog->SaveInBackground();
  // Until the next line, there is nothing to write out.
  if (dailyLog->IsSubmitted()) PauseUpdates();
}

void ErrorHandler::OnApplicationPause(bool paused) {
  if (paused) SaveNow();
}

void ErrorHandler::OnApplicationQuit() {
  SaveNow();
}

void ErrorHandler::SaveNow() {
  if (!dailyLog) return;
  // The latest lines matter most, and would otherwise arrive only with the next frame.
  EngineLog::DeliverMessages();
  dailyLog->SaveNow();
}

void ErrorHandler::HandleLog(const LogMessage& message) {
  if (message.type == LogType::Log || message.type == LogType::Warning) return;
  if (!Files::Append(filePath, Entry(message, "\n"))) EngineLog::Warning("Cannot write " + filePath);
}

void ErrorHandler::HandleMailLog(const LogMessage& message) {
  const auto isInMessage = [&](std::string_view text) { return Contains(message.text, text); };
  if (isUploading || std::ranges::any_of(kChatter, isInMessage)) return;
  dailyLog->Append(Entry(message, " - "));
  ResumeUpdates();
}

}  // namespace Glimmet::Pexo
