/*
 * Tells a tap, a hold and a drag apart on one floating button and starts what belongs to each. A
 * press records the finger, time and place and starts two routines, one that swells the button and
 * one that waits for the hold. These routines watch buttonClicked and isDragging, which the later
 * pointer events change, and the release decides whether it was a tap. A tap pulses the button and
 * then hands over to ScreenShotCapturer, while a hold flips the stored background setting that the
 * capturer reads.
 */
#include "admin/capture/screen_shot_button.h"

#include <cmath>
#include <numbers>

#include "admin/capture/screen_shot_capturer.h"
#include "engine/base/time/clock.h"
#include "engine/render/sprites.h"
#include "engine/routine/wait.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/screen_shot_data.h"
#include "framework/core/scheduling/coroutine_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr float kSide = 120;
// Compared with a squared distance, so it allows a shift of about 0.00001 units.
constexpr float kSamePlace = 1e-10f;
constexpr int kPulses = 3;
constexpr float kPulseGrowth = 0.3f;

}  // namespace

Node& ScreenShotButton::Build(Node& parent) {
  Image& image = AddImage(parent, "ScreenShotButton", Place::BottomRight({-20, 80}, Vec2(kSide)).WithPivot({1, 0}),
                          Sprites::Get("screenshot_button"));
  CatchTouches(image.GetNode());
  image.GetNode().Add<ScreenShotButton>(image);
  return image.GetNode();
}

void ScreenShotButton::Start() {
  GetRect().SetPlace(Place::BottomRight({-20, 80}, Vec2(kSide)).WithPivot({1, 0}));
  // Only x is kept and later set for the whole node, so the button is taken to be scaled evenly.
  restScale = GetNode().LocalScale().x;
  SetColor();
}

// The colour follows the stored setting, so it is right after a restart too. The image's own alpha
// is kept.
void ScreenShotButton::SetColor() const {
  const bool removing = Store::GetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY) == 1;
  const float alpha = image->Alpha();
  image->SetColor(removing ? Color{0, 1, 0, alpha} : Color{1, 1, 1, alpha});
}

// The anchored position is counted in the parent's space, so the pointer is brought there before
// the two are compared or added. Without a parent rectangle the position is used as it comes.
Vec2 ScreenShotButton::PointerInParent(const PointerEvent& event) const {
  const Ref<Node> parent = GetNode().Parent();
  const RectTransform* rect = parent ? parent->FindComponent<RectTransform>() : nullptr;
  return rect ? rect->ScreenToLocal(event.position) : event.position;
}

void ScreenShotButton::OnPointerDown(const PointerEvent& event) {
  // A finger already holds the button; a second one must not replace its start time and place.
  if (pointerId != -1) return;
  pointerId = event.pointerId;
  downInitTime = Clock::Current().RealSeconds();
  startingPoint = GetRect().AnchoredPosition();
  // Keeps the button from jumping to the finger. With the button at (-20, 80) and the finger at
  // (-50, 110) this is (30, -30), so a drag to (-150, 210) puts the button at (-120, 180).
  holdingPointDiff = startingPoint - PointerInParent(event);
  buttonClicked = true;
  isDragging = false;
  pressAnimation.Stop();
  pressAnimation = StartRoutine(PressAnimation());
  // A timer left from an earlier press would find buttonClicked true again and count this press as
  // its own. After a tap at 0 s and a new press at 0.7 s, it would switch the setting at 1 s, only
  // 0.3 s into the hold.
  holdTimer.Stop();
  holdTimer = StartRoutine(HoldTimer());
}

// Grows evenly towards 1.3 times the rest scale within a second. Release, drag or the full second
// ends the loop, and each way out returns to the rest scale.
Routine ScreenShotButton::PressAnimation() {
  float elapsed = 0;
  while (buttonClicked && !isDragging && elapsed < 1) {
    GetNode().SetLocalScale(restScale + (restScale * SCALE_FACTOR - restScale) * std::clamp(elapsed, 0.0f, 1.0f));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  GetNode().SetLocalScale(restScale);
}

Routine ScreenShotButton::HoldTimer() {
  co_await WaitSeconds(PRESS_AND_HOLD_DUR);
  if (!buttonClicked || isDragging) co_return;
  const bool removing = Store::GetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY) == 1;
  Store::SetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY, removing ? 0 : 1);
  SetColor();
}

void ScreenShotButton::OnBeginDrag(const PointerEvent& /*event*/) {
  isDragging = true;
}

void ScreenShotButton::OnDrag(const PointerEvent& event) {
  if (event.pointerId != pointerId) return;
  GetRect().SetAnchoredPosition(PointerInParent(event) + holdingPointDiff);
}

void ScreenShotButton::OnPointerUp(const PointerEvent& event) {
  buttonClicked = false;
  if (event.pointerId != pointerId) return;
  const Vec2 moved = GetRect().AnchoredPosition() - startingPoint;
  const bool quick = Clock::Current().RealSeconds() - downInitTime <= kTapSeconds;
  // A tap needs all of it: no drag, at most half a second, no shift, and no capture still under
  // way. The routine goes to CoroutineManager and not to this component, because the capture
  // switches the screenshot button off while it works.
  if (!isDragging && quick && moved.x * moved.x + moved.y * moved.y < kSamePlace && !capture.IsRunning()) {
    capture = Core::Internal::CoroutineManager::Invoke(CaptureWithAnimation());
  }
  pointerId = -1;
  isDragging = false;
}

// The pulse is awaited first, so the button is back at its rest scale before any picture. "def"
// takes the place of the language in the file names.
Routine ScreenShotButton::CaptureWithAnimation() {
  co_await Pulse();
  const RoutineHandle shots = ScreenShotCapturer::CaptureScreenshots("def");
  co_await shots;
}

// The configured delay is split into three pulses. With 3 seconds, each lasts 1 second and the
// sine rises to 1 and falls to 0, so the button grows to 1.3 times and returns. In a longer period
// the sine turns negative after the first second, and the button rests for that part.
Routine ScreenShotButton::Pulse() {
  const float period = Core::ScreenShotData::Instance().SecondsBeforeScreenShot / kPulses;
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    for (float elapsed = 0; elapsed < period; elapsed += Time::Delta()) {
      const float wave = std::sin(elapsed * std::numbers::pi_v<float>);
      GetNode().SetLocalScale(wave < 0 ? restScale : restScale * (1 + kPulseGrowth * std::min(wave, 1.0f)));
      co_await NextFrame();
    }
    // The last frame of a pulse seldom falls exactly on the end of the wave, so the scale is set
    // outright.
    GetNode().SetLocalScale(restScale);
  }
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
