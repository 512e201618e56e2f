/*
 * Keeps one record for each finger across frames, so that the handlers can share its start and its
 * flags. Refresh has to run before a finger of the frame is looked up; a known finger keeps its
 * record until it is gone or its id begins anew.
 */
#include "game/core/touch/touch_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/statics.h"
#include "engine/scene/time.h"

namespace Glimmet::Pexo {

TouchData& TouchData::Instance() {
  return Static<TouchData>();
}

bool TouchData::Refresh(std::span<const Touch> touches) {
  // Stores the new frame number while comparing the old one, so later calls in the same frame
  // change nothing.
  if (std::exchange(refreshedInFrame, Time::FrameCount()) == Time::FrameCount()) return false;
  // A touch that begins with the id of one that has just ended is a new finger.
  std::erase_if(activeTouches, [&](const TouchInfo& info) {
    const auto touch = std::ranges::find(touches, info.id, &Touch::fingerId);
    return touch == touches.end() || touch->phase == TouchPhase::Began;
  });
  for (const Touch& touch : touches) {
    if (std::ranges::count(activeTouches, touch.fingerId, &TouchInfo::id) > 0) continue;
    activeTouches.push_back({touch.fingerId, touch.position, Time::Elapsed()});
  }
  return true;
}

// The reference points into the vector and must not be held past the next Refresh, which can move
// the records.
TouchInfo& TouchData::GetTouchInfo(int fingerId) {
  const auto info = std::ranges::find(activeTouches, fingerId, &TouchInfo::id);
  if (info == activeTouches.end()) throw std::out_of_range("That finger is not on the screen");
  return *info;
}

}  // namespace Glimmet::Pexo
