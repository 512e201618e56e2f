/*
 * Builds and feeds a strip of live readouts: frame rate, game state flags, memory and music.
 * AddStatusOverlays creates the labels and hands them to three components, whose Update methods
 * rewrite the text. ShowInfo also gathers frame-rate counts and, after enough time at normal
 * speed, appends one summary line to a local file, which a tester's device then uploads. That
 * summary takes its peak memory from MemoryInfo. In the first session of a version, lines already
 * in the cloud may be appended to the same local file.
 */
#include "admin/game/status_overlays.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "admin/game/level_testing_panel.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/system/system_info.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_builder.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"
#include "game/levels/storage/aws_controller.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

namespace fs = std::filesystem;

constexpr float kHighestFps = 60;
constexpr float kSmoothing = 0.1f;
constexpr float kNormalSpeedTolerance = 0.05f;
constexpr std::array kUnits{"B", "KB", "MB", "GB", "TB"};
constexpr TextFormat kOverlayFormat{.size = 24, .minSize = 12, .alignment = Alignment::Left, .wrap = false};
constexpr Color kOverlayBack = Color::Hex(0x1E1A2B, 0.7f);

/// The resident size of this process; 0 where the system does not tell.
int64_t ResidentBytes() {
  // statm counts in pages, the total size first and the resident part second. A line starting
  // "5000 1200" gives 1200 * 4096 = 4915200 bytes, which the overlay shows as 4.7MB.
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0;
  int64_t resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  constexpr int64_t kPageBytes = 4096;
  return resident * kPageBytes;
}

std::string Percent(int count, int total) {
  return fmt::format("{:.2f}", total > 0 ? 100.0f * static_cast<float>(count) / static_cast<float>(total) : 0.0f);
}

// The stream closes on return, so an upload that follows reads the complete line. If the file
// cannot be opened, the text still reaches the log.
void AppendLine(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text << '\n';
  Logger::Log(text, LogTopic::INFO);
}

}  // namespace

float ShownFps(float smoothedDeltaTime) {
  // The negated test also sends NaN to the cap. Further down, a delta of 0.03 gives 33.3, rounded
  // up to 34, while 0.01 gives about 100, cut to 60.
  if (!(smoothedDeltaTime > 0)) return kHighestFps;
  return std::min(kHighestFps, std::ceil(1.0f / smoothedDeltaTime));
}

// The name is cleaned after joining, so a slash in a device model cannot add a folder to the path.
// Upload and download build their cloud key from this same name, so a change to its form would
// lose touch with files already stored.
std::string ShowInfo::PerformanceFileName() {
  return LevelTestingPanel::SafeFilePart(
      fmt::format("{}_{}_{}.txt", SystemInfo::DeviceModel(), SystemInfo::AppVersion(), SystemInfo::DeviceId()));
}

void ShowInfo::Start() {
  sessionStartTime = DateTime::Now();
  averageFpsName = PerformanceFileName();
  filePath = (fs::path(Strings::LocalPaths::adminPath()) / averageFpsName).string();
  // Downloaded lines are appended, so repeating this in later sessions would double them.
  if (UserData::SessionCountThisVersion() == 1 && !PlatformDetect::IsEditor()) StartRoutine(MergeCloudFile());
}

/// Only a tester's device asks; the download may come after the run's own line, which then stays above it.
Routine ShowInfo::MergeCloudFile() {
  if (!GameData::IsAdmin() || !AWSController::Instance) co_return;
  const std::string key = std::string(Strings::AwsPaths::AWSPerformanceInfo) + averageFpsName;
  const Task<bool> exists = AWSController::Instance->FileExistsInS3Async(key);
  co_await exists;
  if (!exists.Succeeded() || !exists.Result()) co_return;
  // The callback holds a copy of the path and not the component, so it does not need the overlay
  // to be alive when it runs.
  const std::string path = filePath;
  co_await AWSController::Instance->DownloadFile(key, false, [path](const DownloadInfo& download) {
    if (download.result != DownloadResult::Success || download.data.empty()) return;
    // The stored lines end with their break already; the append step gives the last one back.
    std::string_view text = download.data;
    if (text.ends_with('\n')) text.remove_suffix(1);
    AppendLine(path, std::string(text));
  });
}

void ShowInfo::SampleFrame(float frameSeconds, float timeScale) {
  // Each frame moves the average a tenth of the way: from 0.02, a frame of 0.12 gives 0.03, so 34
  // is shown and not the 9 of that frame alone. This comes before the speed check so that the
  // readout keeps following frames the statistics skip.
  deltaTime += (frameSeconds - deltaTime) * kSmoothing;
  const float fps = ShownFps(deltaTime);
  if (std::abs(timeScale - 1) > kNormalSpeedTolerance) return;
  ++fpsSaveCount;
  cumulativeFps += fps;
  // The counts nest: a frame at 20 raises the first two but not the third.
  if (fps < 45) ++minus45fpsCount;
  if (fps < 30) ++minus30fpsCount;
  if (fps < 15) ++minus15fpsCount;
  averageFps = cumulativeFps / static_cast<float>(fpsSaveCount);
  // This clock advances only on counted frames, so the summary waits for kLoggedAfterSeconds of
  // play at normal speed.
  time += frameSeconds;
}

void ShowInfo::Update() {
  SampleFrame(Time::UnscaledDelta(), Time::Scale());
  fpsText->SetText(fmt::format("{}", ShownFps(deltaTime)));
  const GameplayManager* gameplay = GameplayManager::Instance.Get();
  const UIManager* ui = UIManager::Instance.Get();
  status->SetText("Status: " + (GameManager::Instance ? EnumName(GameManager::Instance->GetGameStatus()) : "-"));
  mode->SetText("Mode: " + (GameManager::Instance ? EnumName(GameManager::Instance->GetGameMode()) : "-"));
  menu->SetText("Menu: " + (ui ? EnumName(ui->activeMenu) : "-"));
  popup->SetText("Popup: " + (ui ? EnumName(ui->GetActivePopup()) : "-"));
  canControl->SetText("GameplayClick: " + BoolText(gameplay && gameplay->canClick));
  canCZoomDrag->SetText("Zoom&Drag: " + BoolText(gameplay && gameplay->canZoomAndDrag));
  globalInput->SetText("GlobalInput: " + BoolText(UIButton::GetGlobalInput()));
  if (time > kLoggedAfterSeconds && !isLogged) {
    // Set before the routine starts, so that later frames do not write the summary again.
    isLogged = true;
    StartRoutine(LogPerformance());
  }
}

std::string ShowInfo::SummaryLine() const {
  return fmt::format(
      "Average FPS: {:.2f}, | < 45 FPS %: {} | < 30 FPS %: {} | < 15 FPS %: {} | Session Start Time: {}, "
      "| Session Count This Version: {} | Max Memory: {}",
      averageFps, Percent(minus45fpsCount, fpsSaveCount), Percent(minus30fpsCount, fpsSaveCount),
      Percent(minus15fpsCount, fpsSaveCount), sessionStartTime.ToString("yyyy-MM-dd HH:mm:ss"),
      UserData::SessionCountThisVersion(),
      MemoryInfo::maxAllocatedMemory > 0 ? MemoryInfo::BytesToString(MemoryInfo::maxAllocatedMemory)
                                         : MemoryInfo::BytesToString(0));
}

/// Only a tester's device reports: the overlay can be on screen in no other way, but the upload checks for itself.
Routine ShowInfo::LogPerformance() {
  // The local line comes before the checks, so it is also kept where nothing is uploaded. The
  // upload sends the whole file, with any lines from earlier sessions.
  AppendLine(filePath, SummaryLine());
  if (!GameData::IsAdmin() || !AWSController::Instance || PlatformDetect::IsEditor()) co_return;
  const Task<bool> upload = AWSController::Instance->UploadFileToS3Async(
      filePath, std::string(Strings::AwsPaths::AWSPerformanceInfo) + averageFpsName);
  co_await upload;
  if (upload.Succeeded() && upload.Result()) Logger::Log("Average FPS File is uploaded to S3", LogTopic::INFO);
}

// Zero leaves early because its logarithm is minus infinity, which cannot become a unit index. For
// 1536 the quotient of logarithms is about 1.06, so the unit is KB and the text "1.5KB"; 2048
// gives "2KB" without a decimal. Sizes beyond the last unit stay in TB, and a negative count gets
// its sign back after rounding.
std::string MemoryInfo::BytesToString(int64_t byteCount) {
  if (byteCount == 0) return "0B";
  const double magnitude = std::abs(static_cast<double>(byteCount));
  const int unit =
      std::min(static_cast<int>(kUnits.size()) - 1, static_cast<int>(std::log(magnitude) / std::log(1024)));
  const double value = RoundHalfEven(magnitude / std::pow(1024, unit), 1);
  std::string text = fmt::format("{}", byteCount < 0 ? -value : value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text + kUnits[unit];
}

void MemoryInfo::Update() {
  const int64_t used = ResidentBytes();
  minAllocatedMemory = std::min(minAllocatedMemory, used);
  maxAllocatedMemory = std::max(maxAllocatedMemory, used);
  memoryText->SetText(
      fmt::format("<color=#FFA500>Used: {}</color> - <color=#008000>Min: {}</color> - <color=#FF0000>Max: {}</color>",
                  BytesToString(used), BytesToString(minAllocatedMemory), BytesToString(maxAllocatedMemory)));
}

void MusicDebugInfo::Update() {
  const AudioManager* audio = AudioManager::Instance.Get();
  musicDebugInfoText->SetText(
      audio ? fmt::format("{} {:.2f}", audio->GetActiveMusicName(), audio->GetActiveMusicProgress()) : "None 0.00");
}

void AddStatusOverlays(Node& parent) {
  constexpr float kLine = 28;
  constexpr float kGap = 2;
  constexpr int kStateRows = 4;
  // The height is 3 * 28 + 4 * 30 + 16 = 220: three text lines, the block of state rows, and a
  // remainder for padding and gaps. Another line or row needs this sum changed too.
  Node& strip = AddImage(parent, "StatusOverlays", Place::BottomBand(0, 3 * kLine + kStateRows * (kLine + kGap) + 16),
                         kOverlayBack)
                    .GetNode();
  strip.Add<VerticalLayout>(
      LinearOptions{.spacing = kGap, .padding = Insets::All(6), .alignment = Alignment::TopLeft, .stretch = true});
  // Rich text is needed for the colour tags in the memory line.
  const auto line = [&](Node& holder, std::string name) -> Label& {
    Label& label = AddLabel(holder, std::move(name), Place::TopLeft({0, 0}, {0, kLine}), "", kOverlayFormat);
    label.SetRichText(true);
    return label;
  };
  // The Update methods write through their labels without a check, so the label fields of all
  // three components must be set before their first update.
  ShowInfo& info = strip.Add<ShowInfo>();
  info.fpsText = line(strip, "Fps");
  // The game's state flags, two to a row.
  Node& states = AddRect(strip, "States", Place::TopLeft({0, 0}, {0, kStateRows * (kLine + kGap)}));
  states.Add<LayoutElement>(LayoutWishes{.height = kStateRows * (kLine + kGap)});
  // Seven flags in two columns fill four rows, the last one half empty, which is what kStateRows
  // must match.
  states.Add<GridLayout>(
      GridOptions{.cellSize = {530, kLine}, .spacing = {10, kGap}, .alignment = Alignment::TopLeft, .columns = 2});
  info.status = line(states, "Status");
  info.mode = line(states, "Mode");
  info.menu = line(states, "Menu");
  info.popup = line(states, "Popup");
  info.canControl = line(states, "GameplayClick");
  info.canCZoomDrag = line(states, "ZoomDrag");
  info.globalInput = line(states, "GlobalInput");
  MemoryInfo& memory = strip.Add<MemoryInfo>();
  memory.memoryText = line(strip, "Memory");
  MusicDebugInfo& music = strip.Add<MusicDebugInfo>();
  music.musicDebugInfoText = line(strip, "Music");
}

}  // namespace Glimmet::Pexo
