/*
 * Runs start-up as one routine that suspends wherever a later step needs the result of an earlier
 * one: ad consent, remote values, the level list, the bundle buffer and the main scene. The
 * loading bar moves beside it on fixed times and does not measure the work. Once the first screen
 * is chosen, the closing animation of the splash screen hands over to `GameManager`, and only then
 * is `isInitialized` set, which other classes read through `HasFinished`.
 */
#include "game/core/startup/preload_manager.h"

#include "engine/base/fatal_error.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/links/deeplink_manager.h"
#include "game/core/clock/timer.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/install_controller.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/logger.h"
#include "game/core/system/platform_detect.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/building/level_create_mechanism.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/levels/bundles/level_deletion_mechanism.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/notifications/notification_manager.h"
#include "game/services/sdk_manager.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/base/ui_transition.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {
namespace {

constexpr int kFrameRate = 60;
constexpr int kMainSceneIndex = 1;
constexpr float kPollSeconds = 0.1f;
constexpr float kLevelCheckSeconds = 3;
/// The first two digits of the ids of the notifications that invite to a level.
constexpr int kLevelNotificationGroup = 10;
constexpr char kAppStart[] = "AppStart";
constexpr char kLoadCheck[] = "Load Check";

// `progress` is where the bar ends, not how far it advances. If a stage's work outlasts `seconds`,
// the bar rests at that value until the next stage starts.
constexpr LoadingStage kServicesStage{.progress = 0.6f, .seconds = 2};
constexpr LoadingStage kMainSceneStage{.progress = 0.8f, .seconds = 0.8f};
constexpr LoadingStage kLastStage{.progress = 1, .seconds = 0.3f};

// The times fit together: the splash fade ends at 0.3 + 0.2 = 0.5 s, the logo fade at 0.2 + 0.3 =
// 0.5 s and the logo move at 0.5 s. The end of the logo's tween switches the whole splash screen
// off, so a longer splash fade would be cut short.
constexpr float kSplashFadeDelay = 0.3f;
constexpr float kSplashFadeSeconds = 0.2f;
constexpr float kLogoFadeDelay = 0.2f;
constexpr float kLogoFadeSeconds = 0.3f;
constexpr float kLogoMoveSeconds = 0.5f;

// Tests the condition before the first wait, so one that already holds costs no time. Time is
// counted in polls, about 30 of them for 3 seconds, and a timeout returns just like success: the
// caller must check again if it matters. The condition is taken by value so that the routine's
// frame keeps it across suspensions.
Routine WaitUntilOrTimeout(std::function<bool()> condition, float timeout) {
  for (float elapsed = 0; !condition() && elapsed < timeout; elapsed += kPollSeconds)
    co_await WaitSeconds(kPollSeconds);
}

/// Reports a launch by a tap on a notification, and tells whether that one invited to a level.
bool CheckNotificationReturn() {
  if (!PlatformDetect::IsAndroid()) return false;
  NotificationManager& notifications = *NotificationManager::Instance;
  const bool invitesToLevel = notifications.IsReturnedByUsingNotification() &&
                              notifications.GetReturnedNotificationID() == kLevelNotificationGroup;
  const int order = notifications.GetNotificationOrder();
  // Logged for any notification that has an order, not just for those that invite to a level.
  if (order != NotificationManager::kNotReturned)
    AnalyticsController::LogEvent_NotificationReturn(notifications.GetWhichNotificationID(), order);
  return invitesToLevel;
}

GameStatus ChooseFirstScreen() {
  // Called on its own line because it also logs the return. Inside the condition below, a level
  // that is not ready would skip the call and lose the event.
  const bool isInvited = CheckNotificationReturn();
  const bool isReady = LevelCreateMechanism::Instance->GetCurrentLevelStatus(GameMode::Regular) == LevelStatus::Ready;
  // The level must be ready in either case: an invited player whose level is not ready gets the
  // main menu, as does one with a ready level but neither invitation nor tutorial.
  return isReady && (isInvited || TutorialManager::IsTutorialLevel()) ? GameStatus::Gameplay : GameStatus::MainMenu;
}

}  // namespace

void PreloadManager::OnCreate() {
  Instance = this;
  // The SDK's value replaces the stored one at each start until the player has changed the mode by
  // hand.
  if (!PlatformDetect::IsEditor() && !UserData::DarkModeChangedManually()) {
    UserData::DarkMode.Set(SDKManager::UserData::DarkMode());
  }
}

void PreloadManager::OnEnable() {
  Subscribe<&PreloadManager::OnDeepLinkReceived>(Actions::DeepLinkReceived);
}

void PreloadManager::Start() {
  StartRoutine(InitializeApp());
}

Routine PreloadManager::InitializeApp() {
  BeginStartUp();
  MoveSlider(kServicesStage);
  ScreenResolver::Instance->Init();
  InstallController::Instance->Init();
  GameManager::Instance->Init();
  GameData::Instance->Init();
  AdController::Instance->Init();
  // This wait and the other `WaitUntil` calls have no time limit: start-up stays here until the
  // flag is set.
  co_await WaitUntil([] { return AdController::Instance->isConsentRequestDone; });

  InternetChecker::Instance->Init();
  BufferController::Instance->Init();
  Actions::OnProcessStarted.Raise(kAppStart);
  Actions::OnSessionStart.Raise();
  co_await WaitUntil([] { return GameData::Instance->isInitialized; });

  UIResources::Instance->SetupColors(/*isInit=*/false);
  UserData::GiveStartPack();
  LevelListMechanism::Instance->Init();
  co_await WaitUntil([] { return LevelListMechanism::Instance->isRegularLevelListReady; });

  NotificationManager::Instance->Init();
  co_await WaitUntil([] { return BufferController::Instance->isInitialized; });

  // Needs the remote values awaited above and the edit version that `InstallController::Init` may
  // have reset. It runs before levels are prepared, so that preparation does not begin with an
  // edited bundle still on the device.
  InstallController::ControlForDeletePathBundles();
  LevelDeletionMechanism::Instance->Init();
  Actions::OnCalledToPrepareLevels.Raise();
  MoveSlider(kMainSceneStage);
  co_await LoadMainScene();

  Actions::OnMainSceneLoaded.Raise();
  Timer::LogTimeSpent(LogTimeState::Flag, kAppStart);
  Timer::LogTimeSpent(LogTimeState::Start, kLoadCheck);
  // The one wait with a limit: after about 3 seconds start-up goes on, and `ChooseFirstScreen`
  // looks at the level's status itself.
  co_await WaitUntilOrTimeout([] { return LevelCreateMechanism::Instance->IsRequiredLevelsChecked(); },
                              kLevelCheckSeconds);
  Timer::LogTimeSpent(LogTimeState::End, kLoadCheck);

  MoveSlider(kLastStage);
  UIManager::Instance->Init();
  const GameStatus firstScreen = ChooseFirstScreen();
  Timer::Instance->RemoveTimer(ApplicationTime::AppStart);
  // Ends the measurement before the splash screen closes, so the closing animation is not part of
  // it.
  Timer::LogTimeSpent(LogTimeState::End, kAppStart);
  co_await NextFrame();

  co_await OpenFirstScreen(firstScreen);
  FinishStartUp();
}

void PreloadManager::BeginStartUp() {
  // Passes on the listeners subscribed up to now; one that subscribes to the action later is not
  // reached by this loop.
  for (const auto& listener : Actions::DeepLinkReceived.Get().Listeners()) {
    Vorn::Ostrel::Tools::DeeplinkManager::AddPersistentListener(listener);
  }
  isLowPerformanceDevice = PlatformDetect::IsLowPerformanceDevice();
  Timer::Instance->StartTimer(ApplicationTime::AppStart);
  Timer::LogTimeSpent(LogTimeState::Start, kAppStart);
  Application::SetKeepScreenAwake(true);
  Application::SetTargetFrameRate(kFrameRate);
  Time::SetScale(UserData::CurrentTimeScale());
}

Routine PreloadManager::LoadMainScene() {
  const Task<> load = Scenes::LoadAsync(kMainSceneIndex);
  do {
    co_await WaitRealSeconds(kPollSeconds);
  } while (!load.IsDone());
  // Thrown before the flag below is set, so `isMainSceneInitialized` is true only after a
  // successful load.
  if (!load.Succeeded()) throw FatalError("The main scene cannot be loaded: " + load.Error());
  isMainSceneInitialized = true;
}

Routine PreloadManager::OpenFirstScreen(GameStatus status) {
  const bool gameplay = status == GameStatus::Gameplay;
  UIManager::Instance->isMainMenuSkipped = gameplay;
  // Lets the routine wait for a callback: the lambda's copy completes the same task that is
  // awaited below, so `FinishStartUp` cannot run before the status has been requested.
  const TaskSource<> handedOver;
  PreloadCloseAnimation(gameplay, [status, handedOver] {
    // The mode is `Regular` from the beginning, so without force this would return early and
    // `OnGameModeChanged` would not be raised.
    GameManager::Instance->SetGameMode(GameMode::Regular, /*isForced=*/true);
    GameManager::Instance->SetGameStatus(status);
    handedOver.Succeed();
  });
  co_await handedOver.GetTask();
}

void PreloadManager::FinishStartUp() {
  // Set before `OnProcessFinished` is raised, so its listeners already find `HasFinished` true.
  isInitialized = true;
  UserData::LastSessionStart.Set(Timer::GetCurrentTime());
  Logger::Log("Preload Initialized", LogTopic::INFO);
  UserData::PreloadTimeAvg.AddSample(Timer::GetMultipleTime(kAppStart));
  Actions::OnProcessFinished.Raise(kAppStart);
}

void PreloadManager::MoveSlider(LoadingStage stage) {
  // A stage may begin while the last one's tween still runs; left alive, the two would pull the
  // bar to different values.
  sliderTween.Kill();
  sliderTween = TweenValue(loadingBar, stage.progress, stage.seconds).Ease(Ease::InOutSine);
}

void PreloadManager::PreloadCloseAnimation(bool gameplay, Callback callback) {
  const Ref<Node> menuLogo =
      UIManager::Instance->GetUIElementGameObjectFromCanvas(CanvasName::MainMenu, UIElementName::GameLogo);
  // Before gameplay the loading bar and the logo fade separately. Before the main menu everything
  // but the logo fades, since the logo travels to its place in the menu.
  CanvasGroup& fading = gameplay ? loadingBar->GetNode().Require<CanvasGroup>() : *mainCanvasGroup;
  TweenAlpha(fading, 0, kSplashFadeSeconds).Delay(kSplashFadeDelay);

  const float menuLogoY = RectOf(*menuLogo).AnchoredPosition().y;
  const Tween logoTween =
      gameplay ? TweenAlpha(logo->Require<Graphic>(), 0, kLogoFadeSeconds).Delay(kLogoFadeDelay)
               : TweenAnchoredPosition(RectOf(*logo), Axis::Y, menuLogoY, kLogoMoveSeconds).Ease(Ease::OutSine);
  // The menu's logo appears before the splash screen goes, so that there is no gap between the
  // two. The callback comes last, because it starts the sequence of the first screen.
  logoTween.OnComplete([this, menuLogo, callback = std::move(callback)] {
    menuLogo->Require<UITransition>().EnterInstant();
    splashObject->SetActive(false);
    CallIfSet(callback);
  });
}

void PreloadManager::OnDeepLinkReceived(const DeepLinkData& data) {
  // Gives the fallback text for a missing key: a link with only a path is logged with its path and
  // "NONAME".
  const auto valueOf = [&](const std::string& key, const std::string& absent) {
    const auto found = data.find(key);
    return found == data.end() ? absent : found->second;
  };
  Logger::Log(fmt::format("Path: {} and name: {}", valueOf("path", "NOPATH"), valueOf("name", "NONAME")),
              LogTopic::DEEPLINK);
}

}  // namespace Glimmet::Pexo
