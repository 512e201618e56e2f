#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/gl_window.h"
#include "engine/host/runtime.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Glimmet {

/// Plays a phone in a desktop window: the mouse is one finger, the wheel a pinch and Escape the back key; minimising
/// pauses, and closing pauses and then quits. It must outlive the runtime, whose textures live in its window.
class WindowHost {
 public:
  /// Starts the application while the window is made, which is there from the first frame on, and runs it until it is
  /// closed, asks to quit or gets a signal.
  void Run(Runtime& runtime, const AppDefinition& app, const std::string& title, std::optional<Vec2> size);

 private:
  void Handle(const SDL_Event& event, Runtime& runtime);
  void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime);
  void HandlePointerEvent(const SDL_Event& event);
  /// What the first frame need not wait for.
  void FinishStartUp();
  void ShowIcon();

  std::unique_ptr<GlWindow> window;
  bool closed = false;
};

}  // namespace Glimmet
