#pragma once

#include <string>

#include "engine/base/event.h"

namespace Glimmet {

/// What a game and its host tell each other about the run as a whole.
class Application {
 public:
  static bool IsPaused();

  /// The link that launched the application, or the last one that it was given; empty when there is none.
  static const std::string& Link();
  /// A link arrived while the application was running.
  static inline StaticEvent<const std::string&> OnLink;

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool KeepsScreenAwake();
  static void SetKeepScreenAwake(bool keepAwake);

  /// Asks the host to pause and quit after this frame.
  static void Quit();
  static bool IsQuitRequested();

 private:
  friend class Runtime;

  struct State {
    std::string link;
    int targetFrameRate = 60;
    bool paused = false;
    bool focused = true;
    bool keepScreenAwake = false;
    bool quitRequested = false;
  };

  static State& GetState();
};

}  // namespace Glimmet
