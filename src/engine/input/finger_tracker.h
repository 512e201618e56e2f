#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

namespace Glimmet {

/// Turns reports about fingers, which come at any time and rate, into one list of touches for each frame.
class FingerTracker {
 public:
  void Down(int64_t pointer, Vec2 position, bool fromWheel = false);
  void Move(int64_t pointer, Vec2 position);
  void Up(int64_t pointer, Vec2 position);
  void CancelAll();

  void NextFrame();
  std::span<const Touch> Touches() const { return touches; }
  /// No finger is down, nor ending: the next frame's touches are none, as this one's.
  bool IsEmpty() const { return fingers.empty(); }

 private:
  struct Finger {
    int64_t pointer = 0;
    Touch touch;
    Vec2 reported{};
    bool shown = false;
    bool moveReported = false;
    bool moveShown = false;
    bool lifted = false;
    bool canceled = false;
  };

  Finger* Held(int64_t pointer);
  int FreeId() const;
  static void Advance(Finger& finger);

  std::vector<Finger> fingers;
  std::vector<Touch> touches;
};

}  // namespace Glimmet
