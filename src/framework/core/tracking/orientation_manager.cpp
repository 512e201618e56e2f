/*
 * Tells listeners when the screen's size changes and narrows the allowed rotations while rotation
 * is locked. A resize wakes Update, which compares sizes, refreshes the canvases, stores the new
 * values and raises the event, then pauses itself on a later call that finds nothing changed.
 * Rotation runs apart from that: a scene load applies the scene's allowed orientations and may
 * start a routine that polls the lock until an unload stops it. Both paths share one state, whose
 * canvas Init must set first.
 */
#include "framework/core/tracking/orientation_manager.h"

#include "engine/ui/canvas.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/events/listener_pair.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/tracking/base_auto_rotation_detector.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

constexpr float kLockCheckSeconds = 1;

struct OrientationState {
  Ref<RectTransform> canvas;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  Vec2 screenSize{0};
  // The scene's own set, kept apart from the narrowed one that a lock hands to Screen, so that
  // lifting the lock can restore it.
  AllowedOrientations sceneAllows;
  bool rotatesFreely = false;
  bool forceLock = false;
  bool refreshConfigNeeded = true;
  RoutineHandle lockChecker;
  ListenerPair<ScreenOrientation, Vec2> onChanged;
};

Slot<OrientationState> state;

ScreenOrientation CanvasOrientation() {
  const Vec2 size = state->canvas->Size();
  // Only these two values come out; a square canvas, say 1000 by 1000, counts as landscape.
  return size.x < size.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

bool AllowAutoRotation() {
  return !state->forceLock &&
         Internal::ReflectionHelper::SharedInstance<Internal::BaseAutoRotationDetector>().AutoRotationEnabled();
}

void SwitchAutoRotation(bool allow) {
  state->rotatesFreely = allow;
  AllowedOrientations allowed = state->sceneAllows;
  // A lock removes just the other axis: with all four allowed and a 1080 by 1920 canvas, portrait
  // and portraitUpsideDown stay.
  if (!allow && CanvasOrientation() == ScreenOrientation::Portrait) {
    allowed.landscapeLeft = allowed.landscapeRight = false;
  } else if (!allow) {
    allowed.portrait = allowed.portraitUpsideDown = false;
  }
  Screen::SetAutoRotation(allowed);
}

Routine CheckRotationLock() {
  while (true) {
    co_await WaitRealSeconds(kLockCheckSeconds);
    // Only a change is applied, so Screen is not set again each second. A forced lock gives false
    // here too, so this check does not lift it.
    if (const bool allow = AllowAutoRotation(); allow != state->rotatesFreely) SwitchAutoRotation(allow);
  }
}

void OnSceneLoaded(const SceneInfo& /*scene*/) {
  if (state->refreshConfigNeeded) state->sceneAllows = Screen::AutoRotation();
  state->refreshConfigNeeded = false;
  SwitchAutoRotation(AllowAutoRotation());
  const AllowedOrientations& allows = state->sceneAllows;
  if (allows.portrait && (allows.landscapeLeft || allows.landscapeRight)) {
    state->lockChecker = Internal::CoroutineManager::Invoke(CheckRotationLock());
  }
}

void OnSceneUnloaded(const SceneInfo& /*scene*/) {
  Internal::CoroutineManager::Stop(state->lockChecker);
  state->refreshConfigNeeded = true;
}

}  // namespace

void OrientationManager::Init() {
  state->canvas = Internal::UIElements::CanvasTransform();
  state->canvas->GetNode().Add<OrientationManager>();
  state->orientation = CanvasOrientation();
  state->screenSize = Screen::Size();
  Scenes::OnLoaded.Add(Bind<&OnSceneLoaded>());
  Scenes::OnUnloaded.Add(Bind<&OnSceneUnloaded>());
  state->onChanged.ClearPlainOnSceneUnload();
}

ScreenOrientation OrientationManager::CurrentOrientation() {
  return state->orientation;
}

Vec2 OrientationManager::ScreenSize() {
  return state->screenSize;
}

void OrientationManager::AddListener(ChangeListener listener) {
  state->onChanged.plain.Add(std::move(listener));
}

void OrientationManager::RemoveListener(const ChangeListener& listener) {
  state->onChanged.plain.Remove(listener);
}

void OrientationManager::AddPersistentListener(ChangeListener listener) {
  state->onChanged.persistent.Add(std::move(listener));
}

void OrientationManager::RemovePersistentListener(const ChangeListener& listener) {
  state->onChanged.persistent.Remove(listener);
}

void OrientationManager::SetAutoRotation(bool active) {
  state->forceLock = !active;
  // Applied at once rather than at the next check. Even with the forced lock lifted, the
  // detector's answer can keep the rotation locked.
  SwitchAutoRotation(AllowAutoRotation());
}

void OrientationManager::SetAutoRotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                                         bool landscapeRight) {
  // Keeps the next scene load from replacing this set, unless an unload comes first.
  state->refreshConfigNeeded = false;
  state->sceneAllows = {portrait, portraitUpsideDown, landscapeLeft, landscapeRight};
  SetAutoRotation(true);
}

void OrientationManager::OnEnable() {
  Subscribe<&OrientationManager::OnResized>(Screen::OnResized);
  // A resize while it was off has not been told.
  ResumeUpdates();
}

void OrientationManager::Update() {
  // The size is looked at again when it is set anew.
  if (Screen::Size() == state->screenSize) return PauseUpdates();
  // The canvas must take on the new size first, or the orientation would be judged from the old
  // one.
  Canvas::UpdateAll();
  state->orientation = CanvasOrientation();
  state->screenSize = Screen::Size();
  // Raised last, so that a listener asking for CurrentOrientation or ScreenSize gets the new
  // values.
  state->onChanged.Raise(state->orientation, state->screenSize);
}

}  // namespace Glimmet::Vorn::Ostrel::Core
