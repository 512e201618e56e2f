/*
 * Copies the levels shipped with the application into the local bundle folder once, and signals
 * through isInitialized that start-up may go on. Init starts a routine that waits for
 * isBufferMoved or the time limit, and then one copy routine per file. Finished copies add to
 * counter, and the one that reaches bufferLevelCount sets isBufferMoved. When the user data
 * already records the move, Init sets isInitialized and does nothing else.
 */
#include "game/levels/bundles/buffer_controller.h"

#include "engine/base/engine_log.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/routine/tasks.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/install_controller.h"
#include "game/core/system/platform_detect.h"
#include "game/levels/bundles/file_helper.h"
#include "game/levels/storage/bundle_downloads.h"

namespace Glimmet::Pexo {
namespace {

/// Start-up goes on after this long, and the copies finish behind it.
constexpr float kTimeOutSeconds = 3;
constexpr char kTimerLogName[] = "BufferLevels";

}  // namespace

void BufferController::Init() {
  if (UserData::IsBufferLevelMoved()) {
    isInitialized = true;
    return;
  }
  InstallController::Instance->DeleteAllBundles();
  // Started before CheckInitialization, whose wait condition reads this timer's elapsed time.
  Timer::Instance->StartTimer(ApplicationTime::BufferLevels);
  Timer::LogTimeSpent(LogTimeState::Start, kTimerLogName);
  StartRoutine(CheckInitialization());
  MoveBuffers();
}

Routine BufferController::CheckInitialization() {
  co_await WaitUntil([this] {
    return isBufferMoved || Timer::Instance->GetElapsedTime(ApplicationTime::BufferLevels) >= kTimeOutSeconds;
  });
  UserData::IsBufferLevelMoved.Set(true);
  isInitialized = true;
  Timer::Instance->RemoveTimer(ApplicationTime::BufferLevels);
  Timer::LogTimeSpent(LogTimeState::End, kTimerLogName);
}

void BufferController::MoveBuffers() {
  using namespace Strings::LocalPaths;
  if (PlatformDetect::IsAndroid()) {
    // The total must be known before the first copy starts, because each finished one compares
    // counter with it.
    bufferLevelCount = static_cast<int>(androidBufferLevelIDs.size());
    for (const std::string& levelID : androidBufferLevelIDs) {
      StartRoutine(WebRequestForAndroid(streamingAndroidBundles() + levelID, LocalBundle(levelID)));
    }
    return;
  }
  std::vector<Files::Path> sources = Files::List(streamingIosBundles());
  // Filtered before the count is taken, so that bufferLevelCount does not wait for files that are
  // not bundles.
  std::erase_if(sources,
                [](const Files::Path& file) { return Contains(file.string(), Strings::Extensions::metaExtension); });
  bufferLevelCount = static_cast<int>(sources.size());
  for (const Files::Path& source : sources) {
    const std::string target = LocalBundle(source.filename().string());
    if (!Files::Exists(target)) StartRoutine(CopyFileAsync(source, target));
  }
}

// When the read yields nothing, no file is written but the level still counts, so one missing
// level does not keep start-up waiting for the time limit.
Routine BufferController::WebRequestForAndroid(std::string sourceFilePath, std::string destFilePath) {
  const auto read = Tasks::Run([sourceFilePath] { return Files::Read(sourceFilePath); });
  co_await read;
  if (read.Result()) co_await WriteBundleFile(destFilePath, *std::move(read.Result()));
  DecideBufferLevelStatus();
}

Routine BufferController::CopyFileAsync(std::string sourceFilePath, std::string destFilePath) {
  const Task<> copy = FileHelper::CopyAsync(sourceFilePath, destFilePath);
  co_await copy;
  if (!copy.Succeeded()) co_return EngineLog::Error(copy.Error());
  DecideBufferLevelStatus();
}

// With five files, the fifth call brings counter to 5 and ends the wait. With none, this is never
// called and the wait lasts until the time limit.
void BufferController::DecideBufferLevelStatus() {
  if (++counter == bufferLevelCount) isBufferMoved = true;
}

}  // namespace Glimmet::Pexo
