#pragma once

#include <deque>

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// The sample standard deviation; -1, which counts as stable, for fewer than two samples.
double StandardDeviation(const std::deque<double>& samples);

struct Drops {
  int count = 0;
  double seconds = 0;
};
/// The drops among samples of one period each: a drop begins at a sample at most 80 % of the usual rate and lasts
/// until one above 90 % of it.
Drops FindDrops(const std::deque<double>& samples, double usualFps);

/// The arithmetic behind `FPSTracker`: it samples the frame rate ten times a second, watches the spread of the last
/// five seconds, and counts the drops of each unstable stretch once that is over.
class FrameRateMeter {
 public:
  static constexpr double kPeriodSeconds = 0.1;
  static constexpr int kFirstSampledFrame = 10;

  /// What is carried from one run of a session to the next.
  struct Figures {
    double averageFps = 0;
    /// How many periods that average stands for.
    int periodCount = 0;
    int spikeCount = 0;
    double totalUnstableDuration = 0;
  };

  /// Starts measuring anew from these figures.
  void Restart(const Figures& start);
  /// True when the frame changed `IsStable`.
  bool CountFrame(double seconds);
  /// Whether the next frames are still among the first, which `CountFrame` counts one by one and leaves out.
  bool IsWarmingUp() const { return frameCount < kFirstSampledFrame - 1; }
  /// After the first frames, a count of several frames at once: `seconds` in all, of which the last frame, the one
  /// that a sample may fall in, took `lastFrameSeconds`. True when they changed `IsStable`.
  bool CountFrames(double seconds, double lastFrameSeconds);
  /// How much more time passed brings the next sample.
  double TimeToNextSample() const { return (figures.periodCount + 1) * kPeriodSeconds - timePassed; }

  const Figures& GetFigures() const { return figures; }
  bool IsStable() const { return isStable; }
  /// The window's mean when it was last found stable.
  double StableFps() const { return stableFps; }
  double TimePassed() const { return timePassed; }
  const std::deque<double>& Window() const { return window; }

 private:
  bool StaysStable();
  bool Recovers();
  void CountDrops(const char* occasion);

  Figures figures;
  double stableFps = 0;
  double timePassed = 0;
  int frameCount = 0;
  bool isStable = true;
  std::deque<double> window;
  /// The samples that left the window while it was unstable.
  std::deque<double> kept;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
