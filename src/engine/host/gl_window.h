#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/heap.h"
#include "engine/render/display.h"
#include "engine/render/gl_device.h"

struct SDL_Window;

namespace Glimmet {

/// A window with a current OpenGL ES 3.0 context. The factories throw `FatalError` when there is no display or no GL.
///
/// Making the window waits for the graphics driver. A host that has other work meanwhile plans the window, attaches
/// it and starts the application, and then calls `Create`, or leaves it to the first draw, which needs it only once
/// its frame has been laid out and painted; until then, the window only knows the size it will have.
class GlWindow final : public Display {
 public:
  /// On the desktop. Without a size it has a phone's shape and fits the display.
  static std::unique_ptr<GlWindow> Open(const std::string& title, std::optional<Vec2> size);
  /// In memory; it needs no display, and presenting waits until the frame before is drawn, as a swap chain does.
  static std::unique_ptr<GlWindow> OpenWindowless(Vec2 size);
  /// As `Open` and `OpenWindowless`, but only the window system is set up: nothing is shown or drawn before `Create`.
  static std::unique_ptr<GlWindow> Plan(const std::string& title, std::optional<Vec2> size);
  static std::unique_ptr<GlWindow> PlanWindowless(Vec2 size);
  /// Sets up the window system for a window of that kind, and starts loading the graphics driver on a worker, which is
  /// most of what opening the first window takes, so that it overlaps the rest of the start. A window opened later
  /// waits for it; nothing fails here.
  static void PrepareDriver(bool windowless);
  /// Makes a windowless context current. Starting one is slow, so it is kept for the rest of the process.
  static void UseWindowlessContext();

  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow() override;

  /// Makes the planned window and its context, once the driver has loaded; throws `FatalError` as the factories do.
  void Create() override;

  Vec2 SizeInPixels() const override;
  void Present() override;
  /// A windowless one always holds the last frame; a window's driver says, where it can.
  int BufferAge() const override;
  /// Until the frames presented so far are painted, as a screen shows them.
  void AwaitPainted();

  /// From the window system's units, which count from the top left, to a point of the screen.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Vec2 SizeInWindowUnits() const;
  SDL_Window* Handle() const { return window; }

 private:
  GlWindow(bool windowless, std::string title, Vec2 size);

  bool windowless;
  std::string title;
  /// What it asks the window system for.
  Vec2 plannedSize;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  /// Of a windowless one, whose presents the window system does not pace.
  std::optional<FramesInFlight> frames;
  /// Of a window whose driver tells how old its back buffer is.
  std::function<int()> bufferAge;
  /// From the window's making until its first present.
  std::optional<WarmHeap> warmHeap;
};

}  // namespace Glimmet
