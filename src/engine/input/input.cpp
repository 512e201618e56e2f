// Both ends of one state: `InputQueue` writes it and `Input` reads it.

#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/statics.h"
#include "engine/input/finger_tracker.h"
#include "engine/input/input_queue.h"
#include "engine/input/wheel_pinch.h"

namespace Glimmet {
namespace {

/// What lasts for one frame only.
struct Impulses {
  std::vector<Key> keys;
  std::string text;
  float wheelDelta = 0;
  Vec2 wheelPosition{};
};

struct InputState {
  /// Nothing was reported, no finger is down and the wheel's pinch rests: a frame's input would be the last one's.
  bool isQuiet = false;
  FingerTracker fingers;
  WheelPinch pinch;
  // Reports gather in `next` while the frame reads `current`; `BeginFrame` swaps them, so input
  // does not change in the middle of a frame.
  Impulses current;
  Impulses next;
  Vec2 mousePosition{};
  bool mouseHeld = false;
  bool mouseWasHeld = false;
  InputQueue::KeyboardGrab keyboardGrab;
};

InputState& State() {
  return Static<InputState>();
}

void FollowWithMouse(InputState& state) {
  const std::span<const Touch> touches = state.fingers.Touches();
  // Finds the first touch that is not the wheel's. The list is in order of coming down, so it is
  // the oldest.
  const auto oldest = std::ranges::find(touches, false, &Touch::fromWheel);
  const bool found = oldest != touches.end();
  if (found) state.mousePosition = oldest->position;
  state.mouseWasHeld = state.mouseHeld;
  // A touch that ends is still listed but no longer counts as held, which gives the button its
  // release in that same frame.
  state.mouseHeld = found && oldest->phase != TouchPhase::Ended && oldest->phase != TouchPhase::Canceled;
}

}  // namespace

[[gnu::hot]] bool Input::HasAny() {
  const InputState& state = State();
  return !state.isQuiet && (!state.fingers.Touches().empty() || !state.current.keys.empty() ||
                            !state.current.text.empty() || state.current.wheelDelta != 0);
}

std::span<const Touch> Input::Touches() {
  return State().fingers.Touches();
}

int Input::TouchCount() {
  return Touches().size();
}

// The same key may be listed twice when it was pressed twice between two frames; that counts as
// one press.
bool Input::GetKeyDown(Key key) {
  return std::ranges::count(State().current.keys, key) > 0;
}

float Input::WheelDelta() {
  return State().current.wheelDelta;
}

Vec2 Input::WheelPosition() {
  return State().current.wheelPosition;
}

Vec2 Input::MousePosition() {
  return State().mousePosition;
}

bool Input::GetMouseButtonDown() {
  // A tap shows held without was-held in its first frame, and the reverse in its last, so both
  // edges are seen for one frame each.
  return State().mouseHeld && !State().mouseWasHeld;
}

bool Input::GetMouseButton() {
  return State().mouseHeld;
}

bool Input::GetMouseButtonUp() {
  return !State().mouseHeld && State().mouseWasHeld;
}

void InputQueue::TouchDown(int64_t pointer, Vec2 position) {
  InputState& state = State();
  state.isQuiet = false;
  state.fingers.Down(pointer, position);
}

void InputQueue::TouchMove(int64_t pointer, Vec2 position) {
  InputState& state = State();
  state.isQuiet = false;
  state.fingers.Move(pointer, position);
}

void InputQueue::TouchUp(int64_t pointer, Vec2 position) {
  InputState& state = State();
  state.isQuiet = false;
  state.fingers.Up(pointer, position);
}

void InputQueue::CancelTouches() {
  InputState& state = State();
  state.isQuiet = false;
  state.fingers.CancelAll();
  // The tracker has just ended the pinch's fingers, so the pinch must forget them too, or it would
  // go on as if they were down.
  state.pinch.Cancel();
}

void InputQueue::TurnWheel(float notches, Vec2 position) {
  InputState& state = State();
  state.isQuiet = false;
  // Turns between two frames add up, 1 and 0.5 to 1.5, while the last position wins.
  state.next.wheelDelta += notches;
  state.next.wheelPosition = position;
  // With the mouse held, the turn is still reported as a wheel delta but starts no pinch in the
  // middle of a drag.
  if (!state.mouseHeld) state.pinch.Turn(notches, position);
}

void InputQueue::PressKey(Key key) {
  InputState& state = State();
  state.isQuiet = false;
  state.next.keys.push_back(key);
}

void InputQueue::Type(std::string_view text) {
  InputState& state = State();
  state.isQuiet = false;
  state.next.text += text;
}

void InputQueue::SetKeyboardGrab(KeyboardGrab grab) {
  State().keyboardGrab = std::move(grab);
}

[[gnu::hot]] void InputQueue::BeginFrame() {
  InputState& state = State();
  // Each report of input clears the flag. Without one, everything below would only replace nothing
  // with nothing.
  if (state.isQuiet) return;
  state.current = std::exchange(state.next, {});
  // The grab takes keys and text out of `current`, so the application sees none of them, but the
  // wheel's turn stays.
  if (state.keyboardGrab && (!state.current.keys.empty() || !state.current.text.empty())) {
    const Impulses taken = std::exchange(
        state.current, {.wheelDelta = state.current.wheelDelta, .wheelPosition = state.current.wheelPosition});
    state.keyboardGrab(taken.keys, taken.text);
  }
  // The order matters: the pinch reports its fingers' moves before `NextFrame` turns reports into
  // touches, and the mouse follows the touches of this frame, not the last.
  state.pinch.Step(state.fingers);
  state.fingers.NextFrame();
  FollowWithMouse(state);
  const Impulses& current = state.current;
  // Leftovers need one more frame to clear. Had the frame of a release counted as quiet,
  // `mouseWasHeld` would stay set and the button would be released again in every frame. Turns of
  // 1 and -1 likewise leave no delta, but a position.
  state.isQuiet = current.keys.empty() && current.text.empty() && current.wheelDelta == 0 &&
                  current.wheelPosition == Vec2() && state.fingers.IsEmpty() && state.pinch.IsResting() &&
                  !state.mouseHeld && !state.mouseWasHeld;
}

}  // namespace Glimmet
