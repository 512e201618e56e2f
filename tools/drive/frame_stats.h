#pragma once

#include <cstddef>
#include <vector>

namespace Glimmet::Drive {

/// What a stretch of frames cost.
class FrameStats {
 public:
  /// `drawCalls` is 0 for a frame that was not drawn.
  void Add(float milliseconds, int drawCalls);

  int Frames() const { return static_cast<int>(times.size()); }
  int Drawn() const { return drawn; }
  int MostDrawCalls() const { return mostDrawCalls; }
  /// The time, in milliseconds, that this share of the frames stayed within; 0 without frames.
  float Percentile(double share) const;

 private:
  std::vector<float> times;
  int drawn = 0;
  int mostDrawCalls = 0;
};

/// The memory that this process has in use.
size_t ResidentBytes();

}  // namespace Glimmet::Drive
