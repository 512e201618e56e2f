/*
 * Collects what is reported about each finger and turns it into touches once a frame. `Down`,
 * `Move` and `Up` only note the latest state; `NextFrame` alone changes phases and rebuilds the
 * list. A finger stays in `fingers` until the frame after its end has been shown, which keeps the
 * order in which fingers came down.
 */
#include "engine/input/finger_tracker.h"

#include <algorithm>

namespace Glimmet {

void FingerTracker::Down(int64_t pointer, Vec2 position, bool fromWheel) {
  if (Held(pointer)) return;
  fingers.push_back(
      {.pointer = pointer, .touch = {.position = position, .fromWheel = fromWheel}, .reported = position});
}

void FingerTracker::Move(int64_t pointer, Vec2 position) {
  if (Finger* finger = Held(pointer)) {
    finger->reported = position;
    finger->moveReported = true;
  }
}

void FingerTracker::Up(int64_t pointer, Vec2 position) {
  if (Finger* finger = Held(pointer)) {
    finger->reported = position;
    finger->lifted = true;
  }
}

void FingerTracker::CancelAll() {
  // Fingers that no frame has shown vanish without a trace; the others must still be seen to end,
  // as canceled.
  std::erase_if(fingers, [](const Finger& finger) { return !finger.shown; });
  for (Finger& finger : fingers) finger.lifted = finger.canceled = true;
}

void FingerTracker::NextFrame() {
  std::erase_if(fingers, [](const Finger& finger) {
    return finger.touch.phase == TouchPhase::Ended || finger.touch.phase == TouchPhase::Canceled;
  });
  touches.clear();
  for (auto finger = fingers.begin(); finger != fingers.end(); ++finger) {
    if (finger->shown) {
      Advance(*finger);
    } else {
      // The second of two quick taps waits for the first to end, or they would look like two fingers.
      if (std::ranges::find(fingers, finger->pointer, &Finger::pointer) != finger) continue;
      // Fingers that ended in the last frame are already erased, so their numbers are free again:
      // with 0 and 2 in use, the next is 1.
      finger->touch.fingerId = FreeId();
      finger->shown = true;
    }
    touches.push_back(finger->touch);
  }
}

// Lifted fingers are passed over, so the same pointer can come down again while its last touch is
// still ending.
FingerTracker::Finger* FingerTracker::Held(int64_t pointer) {
  const auto found =
      std::ranges::find_if(fingers, [&](const Finger& finger) { return finger.pointer == pointer && !finger.lifted; });
  return found == fingers.end() ? nullptr : &*found;
}

int FingerTracker::FreeId() const {
  int id = 0;
  while (std::ranges::any_of(fingers, [&](const Finger& f) { return f.shown && f.touch.fingerId == id; })) ++id;
  return id;
}

void FingerTracker::Advance(Finger& finger) {
  Touch& touch = finger.touch;
  // The first frame shows where the finger came down, and later ones catch up. Down at 10, a move
  // to 50 and up at 60 within one frame give Began at 10, then Moved to 60 with a delta of 50,
  // then Ended with no delta.
  touch.deltaPosition = finger.reported - touch.position;
  touch.position = finger.reported;
  const bool moved = touch.deltaPosition != Vec2(0);
  // A flick within one frame still shows a move, or it would pass for a tap.
  const bool owesMove = moved && finger.moveReported && !finger.moveShown;
  if (finger.canceled) {
    touch.phase = TouchPhase::Canceled;
  } else if (finger.lifted && !owesMove) {
    touch.phase = TouchPhase::Ended;
  } else {
    touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    finger.moveShown |= moved;
  }
}

}  // namespace Glimmet
