#pragma once

#include <cstdint>

namespace Glimmet {

/// The frame clock. Scaled time follows the time scale; unscaled and real time do not. All are in seconds.
class Time {
 public:
  /// A longer frame, such as the first after a pause, counts as this long in scaled time.
  static constexpr double kLongestScaledFrame = 1.0 / 3;

  /// The length of the last frame.
  static float Delta();
  static float UnscaledDelta();
  /// From launch to the beginning of this frame.
  static double Elapsed();
  static double UnscaledElapsed();
  /// The sum of every frame's `Delta` so far, as adding them up frame by frame in double gives it: the time that a
  /// count of deltas from some frame on has reached is the difference of two of these, to a double's rounding.
  static double DeltaSum();
  /// From launch to this very moment.
  static double RealSinceStartup();
  /// 0 before the first frame.
  static int64_t FrameCount();

  static float Scale();
  /// Applies from the next frame. Anything that is not a positive number stops scaled time.
  static void SetScale(float scale);

  /// Whether scaled time has come to `elapsed`, forgiving the rounding of added frame lengths.
  static bool HasReached(double elapsed) { return Elapsed() >= elapsed - kRounding; }
  static constexpr double kRounding = 1e-6;

  /// For the runtime.
  static void Launch();
  static void BeginFrame();
};

}  // namespace Glimmet
