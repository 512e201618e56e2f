/*
 * Takes pictures of the running game at a list of sizes and saves them as PNG files, either for
 * the current screen or for configured levels in several languages. Both ways meet in
 * CaptureAtAllSizes, which for each size saves the screen's state through registered hooks,
 * changes the resolution, reloads the scene and gives the state back. The hooks and the flags of a
 * running capture live in one shared slot. Scope objects hold the changed time scale, resolution
 * and interface, so that they are put back even when a routine is stopped midway.
 */
#include "admin/capture/screen_shot_capturer.h"

#include <algorithm>

#include <fmt/format.h>

#include "admin/super_user/super_user_mode.h"
#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/routine/wait.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/config/screen_shot_data.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/user/user_data.h"
#include "framework/device/media/social_media_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using Core::Internal::UIElements;

// The first three maps share their keys: AddListener fills them together and RemoveListener
// empties them together. Code that walks actionPriority relies on this to find the functions in
// the other two. The two "active" flags hold what RemoveExtraUI found, for RestoreExtraUI to put
// back.
struct CaptureHooks {
  std::map<std::string, ScreenShotCapturer::SaveFunction> onSaveScreen;
  std::map<std::string, ScreenShotCapturer::ReloadAction> onReloadScreen;
  std::map<std::string, int> actionPriority;
  Event<> removeBackground;
  Event<int> setLevelBefore;
  Event<int> setLevelAfter;
  std::function<Routine(std::string)> setLanguage;
  bool capturing = false;
  bool adminButtonActive = false;
  bool noAdsActive = false;
};

Slot<CaptureHooks> hooks;

/// Keys by priority, highest first; equal ones in no fixed order.
std::vector<std::string> KeysByPriority() {
  std::vector<std::pair<std::string, int>> keys(hooks->actionPriority.begin(), hooks->actionPriority.end());
  std::ranges::sort(keys, [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> ordered;
  for (const auto& [key, priority] : keys) ordered.push_back(key);
  return ordered;
}

// Each listener gets a guarded call of its own, instead of one guard around the whole loop.
void RaiseGuarded(const Event<int>& event, int level) {
  for (const Listener<int>& listener : event.Listeners()) Guarded("a screenshot level hook", [&] { listener(level); });
}

/// The time scale while a scene reloads or a batch runs, so that what the scenes start settles at once.
constexpr float kFastScale = 100;

// Decides whether a new size is worth a scene reload; see CaptureAtAllSizes.
bool HasScreenHooks() {
  return !hooks->onSaveScreen.empty() || !hooks->onReloadScreen.empty();
}

// A key registered without a save function gets no entry here. ReloadScreen then passes an empty
// text to its reload action, so such an action still runs.
std::map<std::string, std::string> SaveScreen() {
  std::map<std::string, std::string> saved;
  for (const std::string& key : KeysByPriority()) {
    if (const auto& save = hooks->onSaveScreen[key]) saved[key] = save();
  }
  return saved;
}

void ReloadScreen(const std::map<std::string, std::string>& saved) {
  // The same order as in saving: a hook with a higher priority has its state back before the lower
  // ones run.
  for (const std::string& key : KeysByPriority()) {
    const auto found = saved.find(key);
    Guarded("a screenshot reload hook", [&] {
      if (const auto& reload = hooks->onReloadScreen[key]) reload(found == saved.end() ? "" : found->second);
    });
  }
}

/// A scene of the configuration; one that the application lacks ends the capture.
int SceneIndex(const std::string& name) {
  const int index = Scenes::IndexOf(name);
  if (index < 0) throw std::runtime_error("There is no scene named " + name);
  return index;
}

/// Keeps the time scale at the fast one in every frame while it lives; a capture's own time stands still again after
/// it.
class FastTime {
 public:
  // Starting the routine is all it takes, as the routine sets the scale itself. It writes in every
  // frame, so a scale set by anything else in the meantime does not last; that includes the 0 of a
  // CaptureScope inside a language batch.
  explicit FastTime(bool stillAfter)
      : stillAfter(stillAfter), routine(Core::Internal::CoroutineManager::Invoke(Keep())) {}
  FastTime(const FastTime&) = delete;
  FastTime& operator=(const FastTime&) = delete;
  ~FastTime() {
    // Stopped first, so that the routine cannot write the fast scale again after the 0.
    routine.Stop();
    if (stillAfter) Time::SetScale(0);
  }

 private:
  static Routine Keep() {
    while (true) {
      Time::SetScale(kFastScale);
      co_await NextFrame();
    }
  }

  bool stillAfter;
  RoutineHandle routine;
};

/// Drops the scene-loaded listener of a reload, however the reload ends.
struct SceneGuard {
  Listener<const SceneInfo&> listener;
  ~SceneGuard() { Scenes::OnLoaded.Remove(listener); }
};

/// Puts back what a capture changed, whenever the capture ends: also when a step throws or the routine is stopped.
class CaptureScope {
 public:
  // The scale and size are read in the initialisers, before the body stops time. Read any later,
  // the scale would be 0, and the game would stay frozen after the capture.
  CaptureScope() : timeScale(Time::Scale()), size(Screen::Size()) {
    hooks->capturing = true;
    Time::SetScale(0);
    ScreenShotCapturer::RemoveExtraUI();
  }
  CaptureScope(const CaptureScope&) = delete;
  CaptureScope& operator=(const CaptureScope&) = delete;
  ~CaptureScope() {
    Guarded("restoring after a capture", [this] {
      SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
      ScreenShotCapturer::RestoreExtraUI();
      Time::SetScale(timeScale);
    });
    // Outside the guarded part, so that trouble while restoring cannot leave the flag set, which
    // would refuse all later captures.
    hooks->capturing = false;
  }

  static void SetResolution(int width, int height) { NativeGallery::SetScreenResolution(width, height); }

 private:
  float timeScale;
  Vec2 size;
};

/// Puts the time scale back when a batch ends, however it ends.
class TimeScaleKept {
 public:
  // A language batch leaves the scale at the fast one, because its FastTime is made with
  // stillAfter false. This object, which outlives all the batches, is what brings back the scale
  // from before them.
  TimeScaleKept() : timeScale(Time::Scale()) {}
  TimeScaleKept(const TimeScaleKept&) = delete;
  TimeScaleKept& operator=(const TimeScaleKept&) = delete;
  ~TimeScaleKept() { Time::SetScale(timeScale); }

 private:
  float timeScale;
};

}  // namespace

const std::vector<ScreenShotCapturer::Resolution>& ScreenShotCapturer::Resolutions() {
  static const std::vector<Resolution> sizes = {{1080, 1920}, {1242, 2688}, {1242, 2208}, {2048, 2732}};
  return sizes;
}

// A level of -1 means that no level belongs to the picture and leaves that part out. With language
// "def", level 7 and transparency the name ends in "_def_level7_transparent.png"; with -1 and no
// transparency, in "_def.png".
std::string ScreenShotCapturer::FileName(Resolution size, DateTime localTime, std::string_view language, int level,
                                         bool transparent) {
  return fmt::format("{}_{}x{}_{}_{}{}{}.png", FILE_PREFIX, size.width, size.height,
                     localTime.ToString("yyyyMMdd_HHmmss"), language, level == -1 ? "" : fmt::format("_level{}", level),
                     transparent ? "_transparent" : "");
}

// Registering a key again replaces its functions and priority. Either function may be empty, since
// both are tested before they are called.
void ScreenShotCapturer::AddListener(const std::string& key, SaveFunction save, ReloadAction reload, int priority) {
  hooks->onSaveScreen[key] = std::move(save);
  hooks->onReloadScreen[key] = std::move(reload);
  hooks->actionPriority[key] = priority;
}

void ScreenShotCapturer::RemoveListener(const std::string& key) {
  hooks->onSaveScreen.erase(key);
  hooks->onReloadScreen.erase(key);
  hooks->actionPriority.erase(key);
}

void ScreenShotCapturer::AddRemoveBgListener(Listener<> listener) {
  hooks->removeBackground.Add(std::move(listener));
}

void ScreenShotCapturer::RemoveRemoveBgListener(const Listener<>& listener) {
  hooks->removeBackground.Remove(listener);
}

void ScreenShotCapturer::AddSetLevelListener(Listener<int> before, Listener<int> after) {
  hooks->setLevelBefore.Add(std::move(before));
  hooks->setLevelAfter.Add(std::move(after));
}

// Takes the same pair that was added, as each listener is removed from its own event.
void ScreenShotCapturer::RemoveSetLevelListener(const Listener<int>& before, const Listener<int>& after) {
  hooks->setLevelBefore.Remove(before);
  hooks->setLevelAfter.Remove(after);
}

// There is room for one step only, and a later call replaces it. A language batch awaits it before
// it loads any scene.
void ScreenShotCapturer::AddSetLanguageListener(std::function<Routine(std::string)> step) {
  hooks->setLanguage = std::move(step);
}

void ScreenShotCapturer::RemoveSetLanguageListener() {
  hooks->setLanguage = nullptr;
}

bool ScreenShotCapturer::IsCapturing() {
  return hooks->capturing;
}

// Notes the state before changing it, and has to be followed by RestoreExtraUI. A second call in
// between would note the state that the first one made, with the admin button off.
void ScreenShotCapturer::RemoveExtraUI() {
  UIElements::ScreenShotButton().SetActive(false);
  Node& adminButton = UIElements::AdminPanelButton();
  hooks->adminButtonActive = adminButton.IsActiveSelf();
  adminButton.SetActive(false);
  hooks->noAdsActive = Core::UserData::HasPermanentNoAds();
  if (!hooks->noAdsActive) Core::UserData::SetNoAds();
}

void ScreenShotCapturer::RestoreExtraUI() {
  // Switched on whatever it was before, unlike the admin button, whose earlier state was noted.
  UIElements::ScreenShotButton().SetActive(true);
  UIElements::AdminPanelButton().SetActive(hooks->adminButtonActive);
  // Only an entitlement that the capture itself gave is taken back.
  if (!hooks->noAdsActive) Core::UserData::RevokeNoAds();
}

void ScreenShotCapturer::CleanExtra() {
  Admin::SuperUserMode::Deactivate();
  if (!hooks->noAdsActive) Core::UserData::SetNoAds();
}

void ScreenShotCapturer::AddExtra() {
  Admin::SuperUserMode::Activate();
  UIElements::AdminPanelButton().SetActive(true);
  if (!hooks->noAdsActive) Core::UserData::RevokeNoAds();
}

// Returns an empty handle when a capture is already running. The level of -1 keeps the level out
// of the file names.
RoutineHandle ScreenShotCapturer::CaptureScreenshots(std::string language) {
  if (IsCapturing()) return {};
  return Core::Internal::CoroutineManager::Invoke(CaptureAtAllSizes(std::move(language), -1));
}

RoutineHandle ScreenShotCapturer::CaptureAllScreenshots() {
  if (IsCapturing()) return {};
  return Core::Internal::CoroutineManager::Invoke(CaptureAll());
}

// With four sizes there are five passes, the last of which takes no picture. The language is held
// by value, because CaptureScreenshots returns while the routine is still running and a reference
// to its argument would be left dangling.
Routine ScreenShotCapturer::CaptureAtAllSizes(std::string language, int level) {
  const CaptureScope scope;
  // Read once, so that all sizes of one capture agree in background and in file name.
  const bool transparent = Store::GetInt(SS_REMOVE_BG_KEY) == 1;
  std::vector<Resolution> sizes = Resolutions();
  // The last pass only gives the device its own size back, and the game its screen.
  sizes.push_back({static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y)});
  for (size_t pass = 0; pass < sizes.size(); ++pass) {
    const Resolution& size = sizes[pass];
    // Has to come before the resize and the reload, since the reloaded scene starts anew and has
    // lost what the hooks describe.
    const std::map<std::string, std::string> saved = SaveScreen();
    // The first wait only finishes the frame in progress; the second lets one full frame pass.
    co_await EndOfFrame();
    co_await EndOfFrame();
    CaptureScope::SetResolution(size.width, size.height);
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Without hooks nothing could bring a reloaded scene back to its state, so the scene is then
    // only resized.
    if (HasScreenHooks()) co_await ReloadScene();
    ReloadScreen(saved);
    // By now the device has its own size and the scene its state again, which is all that the last
    // pass is for.
    if (pass + 1 == sizes.size()) break;
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (transparent) {
      // Asked again at every size, because a reload brings the background back with the rest of
      // the scene.
      for (const Listener<>& listener : hooks->removeBackground.Listeners()) Guarded("a background hook", listener);
    }
    co_await EndOfFrame();
    // Looked up in each pass, as a reload replaces the scene and the camera with it. If there is
    // none, the throw ends the capture and CaptureScope still restores the game.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("No camera to capture");
    Picture picture = camera->Capture(size.width, size.height);
    co_await EndOfFrame();
    const std::string name = FileName(size, DateTime::Now(), language, level, transparent);
    EngineLog::Info("Saving screenshot: " + name);
    NativeGallery::SaveImageToGallery(picture.EncodePng(), name);
  }
}

/// A scene reload runs the game at full speed, so that what the scene starts has settled before the picture.
Routine ScreenShotCapturer::ReloadScene() {
  Time::SetScale(kFastScale);
  bool loaded = false;
  const Listener<const SceneInfo&> onLoaded([&loaded](const SceneInfo&) { loaded = true; }, "ScreenShotCapturer");
  // Added before the load is started, so that the event cannot be missed.
  Scenes::OnLoaded.Add(onLoaded);
  // The listener refers to the local flag above. The guard is declared after the flag and so is
  // destroyed before it, which means that no later scene load can write to a flag that is gone.
  const SceneGuard guard{onLoaded};
  (void)Scenes::LoadAsync(SceneIndex(Scenes::Active().name));
  co_await WaitUntil([&loaded] { return loaded; });
  const FastTime fast(/*stillAfter=*/true);
  // Counted in real time, while the game runs 100 times as fast: a ReloadTime of 2 seconds gives
  // the scene about 200 seconds of its own. Afterwards the FastTime ends and time stands still for
  // the picture.
  co_await WaitRealSeconds(Core::ScreenShotData::Instance().ReloadTime);
}

// A language with a blank list is passed over entirely. In a list such as "3,x,7" the "x" is
// logged and skipped, and levels 3 and 7 are taken. After each language the menu scene is loaded
// again, with a second of real time before and after.
Routine ScreenShotCapturer::CaptureAll() {
  const TimeScaleKept kept;
  const Core::ScreenShotData& data = Core::ScreenShotData::Instance();
  for (const auto& [language, list] : data.LanguageDict()) {
    if (Trim(list).empty()) continue;
    std::vector<int> levels;
    for (const std::string& part : Split(list, ',')) {
      const std::optional<int> level = ParseInt(part);
      if (!level) {
        EngineLog::Error(fmt::format("Screenshot level \"{}\" of {} is no number; skipped", part, EnumName(language)));
        continue;
      }
      levels.push_back(*level);
    }
    co_await LanguageBatch(levels, EnumName(language));
    co_await WaitRealSeconds(1);
    (void)Scenes::LoadAsync(SceneIndex(data.MenuSceneName));
    co_await WaitRealSeconds(1);
  }
}

// The language is set even when no usable level is left, and only then does the batch end. Levels
// 3 and 7 give three scenes: the menu once, then the game at 3 and at 7. At four sizes each, that
// makes 12 pictures.
Routine ScreenShotCapturer::LanguageBatch(std::vector<int> levels, std::string language) {
  if (hooks->setLanguage) co_await hooks->setLanguage(language);
  if (levels.empty()) co_return;
  const Core::ScreenShotData& data = Core::ScreenShotData::Instance();
  const FastTime fast(/*stillAfter=*/false);
  // The menu picture is taken under the first level, whose number therefore appears in its file
  // name too.
  co_await ScenePictures(levels.front(), data.MenuSceneName, language, true);
  for (const int level : levels) co_await ScenePictures(level, data.GameSceneName, language, false);
}

// The first hook runs before the scene is loaded, so the scene can already start with the level;
// the second runs once the wait is over, on the loaded scene. The menu, as the first scene of a
// batch, gets one real second more.
Routine ScreenShotCapturer::ScenePictures(int level, std::string sceneName, std::string language, bool longerWait) {
  RaiseGuarded(hooks->setLevelBefore, level);
  co_await EndOfFrame();
  co_await EndOfFrame();
  (void)Scenes::LoadAsync(SceneIndex(sceneName));
  co_await WaitRealSeconds(Core::ScreenShotData::Instance().ReloadTime + (longerWait ? 1 : 0));
  RaiseGuarded(hooks->setLevelAfter, level);
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Awaited to the end, so that the next scene is not loaded while pictures of this one are still
  // being taken.
  co_await CaptureAtAllSizes(language, level);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
