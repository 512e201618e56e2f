#include "game/services/notifications/screen_shot_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/strings/number_text.h"
#include "engine/base/system/system_info.h"
#include "engine/host/heap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/tasks.h"
#include "engine/routine/wait.h"
#include "engine/scene/node.h"
#include "framework/core/tools/async_file_writer.h"
#include "game/core/actions.h"
#include "game/core/system/logger.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"
#include "game/levels/building/base_prefab_holder.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/model/level.h"

namespace Glimmet::Pexo {
namespace {

/// Far from everything that the game draws, so that only the studio's camera sees the copy.
constexpr Vec3 kStudioPosition{0, -100000, 0};
constexpr std::string_view kCurrentLevelKey = "_CurrentLevel";
constexpr std::string_view kNextLevelKey = "_NextLevel";

enum class Role { None, Current, Next };

/// What the level of that name is to the player now. Past the end of the explorer list the name's order counts on,
/// while the list's positions wrap, so the name's order is wrapped the same way.
Role RoleOf(const std::string& levelName) {
  if (!LevelListMechanism::Instance) return Role::None;
  const LevelListMechanism& lists = *LevelListMechanism::Instance;
  const ListMode listMode = lists.GetListMode(0);
  const int current = lists.GetLevelOrder(GameMode::Regular, listMode, 0);
  const int next = lists.GetLevelOrder(GameMode::Regular, listMode, 1);
  std::optional<int> order;
  try {
    order = ParseInt(LevelCreateMechanism::GetLevelOrderFromLevelObjectName(levelName));
  } catch (const std::exception&) {
    return Role::None;
  }
  if (!order) return Role::None;
  if (listMode == ListMode::Explorer && lists.ExplorerLevelList().Count() > 0)
    *order = LevelListMechanism::GetModdedLevelOrder(lists.ExplorerLevelList(), *order, /*isExplorer=*/true);
  if (*order == current) return Role::Current;
  if (*order == next) return Role::Next;
  return Role::None;
}

bool IsRegular(const std::string& levelName) {
  try {
    return LevelCreateMechanism::GetGameModeFromLevelObjectName(levelName) == GameMode::Regular;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void ScreenShotController::Start() {
  if (PlatformDetect::IsIOS()) GetNode().Destroy();
}

void ScreenShotController::OnEnable() {
  Subscribe<&ScreenShotController::StartTakeScreenshot>(Actions::OnRegularCurrentLevelLoaded);
  Subscribe<&ScreenShotController::StartTakeScreenshot>(Actions::OnRegularNextLevelLoaded);
}

void ScreenShotController::StartTakeScreenshot(const std::string& levelName) {
  if (PlatformDetect::IsIOS() || !IsRegular(levelName)) return;
  const Role role = RoleOf(levelName);
  if (role == Role::None) return;
  std::string key = levelName + std::string(role == Role::Current ? kCurrentLevelKey : kNextLevelKey);
  if (std::ranges::find(levelsToTakeSS, key) != levelsToTakeSS.end()) return;
  levelsToTakeSS.push_back(std::move(key));
  StartRoutine(TakeScreenshot(levelName));
}

Routine ScreenShotController::TakeScreenshot(std::string levelName) {
  co_await WaitUntil([this] { return !tcs || tcs->GetTask().Status() != TaskStatus::Running; });
  tcs.emplace();
  Ref<Node> copy;
  // Whichever way the capture ends, the next one may start, and the copy and the camera do not linger.
  struct CleanUp {
    ScreenShotController& owner;
    Ref<Node>& copy;
    ~CleanUp() {
      if (copy) copy->DestroyNow();
      // The picture, as large as a level's, may have come from a free piece of the heap, whose pages stay once freed.
      GiveBackFreePages();
      if (owner.ssCamera) owner.ssCamera->SetEnabled(false);
      owner.tcs->Succeed();
    }
  } cleanUp{*this, copy};

  // Before the main scene has loaded no level is built.
  const Ref<BasePrefabHolder> holder = LevelCreateMechanism::Instance
                                           ? LevelCreateMechanism::Instance->GetLevelWithDifferenceInfoList(levelName)
                                           : nullptr;
  if (!holder || !holder->originalLevel) {
    Logger::Log("LevelWithDifferenceInfoList is null", LogTopic::INFO);
    co_return;
  }
  copy = &holder->originalLevel->GetNode().Copy(ssBase);
  copy->SetActive(true);
  copy->SetLocalPosition(Vec3(0, 0, 0));
  co_await NextFrame();
  if (!ssCamera || !copy) co_return;

  // The whole picture, letterboxed where its shape differs from the notification's.
  const Ref<Level> level = copy->Get<Level>();
  if (level && level->background) {
    const Rect bounds = level->background->Bounds();
    const float aspect = static_cast<float>(kWidth) / kHeight;
    ssCamera->SetOrthographicSize(std::max(bounds.height, bounds.width / aspect) / 2);
  }
  ssCamera->SetEnabled(true);
  const Task<Picture> capture = ssCamera->CaptureOverFrames(kWidth, kHeight);
  co_await capture;
  if (!capture.Succeeded() || !ssCamera) co_return;
  Picture picture = std::move(capture.Result());
  std::string png;
  if (SystemInfo::IsDebugBuild()) {
    png = picture.EncodePng();
  } else {
    const Task<std::string> encoding =
        Tasks::Run([picture = std::move(picture)]() mutable { return std::move(picture).EncodePng(); });
    co_await encoding;
    if (encoding.Succeeded()) png = std::move(encoding.Result());
  }
  if (png.empty() || !ssCamera) co_return;

  const Role role = RoleOf(levelName);
  if (role == Role::None) co_return;
  const std::string folder = Strings::LocalPaths::notificationPath();
  const bool isCurrent = role == Role::Current;
  const std::array<std::string_view, 2> files =
      isCurrent
          ? std::array<std::string_view, 2>{"large_iconRegularCurrentLevel.png", "bigPictureRegularCurrentLevel.png"}
          : std::array<std::string_view, 2>{"large_iconRegularNextLevel.png", "bigPictureRegularNextLevel.png"};
  for (const std::string_view file : files) {
    // Each copy of a megabyte or more on this thread is fresh memory, a fault a page: the last write takes the bytes.
    const Task<> write = Vorn::Ostrel::Core::Tools::AsyncFileWriter::WriteAllBytesAsync(
        folder + std::string(file), file == files.back() ? std::move(png) : png);
    co_await write;
    if (!write.Succeeded()) {
      Logger::LogError("The notification picture cannot be written: " + write.Error(), LogTopic::SCREENSHOT);
      co_return;
    }
  }
  if (!isCurrent) {
    Logger::Log("Screenshot is taken for RegularNextLevel: " + levelName, LogTopic::SCREENSHOT);
    co_return;
  }
  Logger::Log("Screenshot is taken for RegularCurrentLevel: " + levelName, LogTopic::SCREENSHOT);
  Actions::CreateNotifications.Raise(NotificationType::RegularCurrentLevel);
}

void AddScreenShotController(Node& parent) {
  Node& studio = parent.AddChild("ScreenShotController");
  studio.SetLocalPosition(kStudioPosition);
  ScreenShotController& controller = studio.Add<ScreenShotController>();
  Node& base = studio.AddChild("ScreenShotBase");
  Camera& camera = studio.AddChild("ScreenShotCamera").Add<Camera>();
  camera.SetOffScreen(true);
  camera.SetBackgroundColor(Color{1, 1, 1, 1});
  camera.SetEnabled(false);
  controller.ssCamera = &camera;
  controller.ssBase = &base;
}

}  // namespace Glimmet::Pexo
