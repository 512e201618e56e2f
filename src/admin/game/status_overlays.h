#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/time/date_time.h"
#include "engine/scene/component.h"

namespace Glimmet {
class Label;
}

namespace Glimmet::Pexo {

/// The frame rate as the status overlay shows it: of the smoothed frame time, capped at 60, rounded up.
float ShownFps(float smoothedDeltaTime);

/// The testers' status overlay: frame rate and game state, and once a run, after five minutes of play at normal speed,
/// a line of performance figures appended to this device's performance file and uploaded to the bucket.
class ShowInfo : public Component {
 public:
  static constexpr double kLoggedAfterSeconds = 300;

  /// Model, version and device, each made safe for a file name and a bucket key.
  static std::string PerformanceFileName();
  std::string SummaryLine() const;
  void SampleFrame(float frameSeconds, float timeScale);

  Ref<Label> fpsText;
  Ref<Label> status;
  Ref<Label> mode;
  Ref<Label> menu;
  Ref<Label> popup;
  Ref<Label> canControl;
  Ref<Label> canCZoomDrag;
  Ref<Label> globalInput;
  float deltaTime = 1.0f / 60;
  double time = 0;
  float averageFps = 0;
  int fpsSaveCount = 0;
  float cumulativeFps = 0;
  bool isLogged = false;
  DateTime sessionStartTime;
  int minus15fpsCount = 0;
  int minus30fpsCount = 0;
  int minus45fpsCount = 0;
  std::string averageFpsName;
  std::string filePath;

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine LogPerformance();
  /// The first session of a version takes what earlier installs of it left in the bucket.
  Routine MergeCloudFile();
};

/// The memory overlay: the process's size now, and its least and most in this run.
class MemoryInfo : public Component {
 public:
  /// "0B", or the size with one decimal (ties to even, no ".0") and its unit, up to TB.
  static std::string BytesToString(int64_t byteCount);
  static inline int64_t maxAllocatedMemory = std::numeric_limits<int64_t>::min();

  Ref<Label> memoryText;
  int64_t minAllocatedMemory = std::numeric_limits<int64_t>::max();

 protected:
  void Update() override;
};

/// The music overlay: the playing track and how far it has played.
class MusicDebugInfo : public Component {
 public:
  Ref<Label> musicDebugInfoText;

 protected:
  void Update() override;
};

/// The three overlays along the bottom of `parent`.
void AddStatusOverlays(Node& parent);

}  // namespace Glimmet::Pexo
