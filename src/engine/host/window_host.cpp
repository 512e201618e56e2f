/*
 * Runs the application in a desktop window from its start to its end. `Run` plans the window,
 * starts the runtime on that plan, creates the real window and then loops: wait, hand the queued
 * SDL events to `Handle`, run a frame. `Handle` passes window events on to the runtime and the
 * graphics, and keys, text and pointers to `InputQueue`. `window` must be set before events are
 * handled, since pointer positions are converted through it.
 */
#include "engine/host/window_host.h"

#include <utility>

#include <SDL.h>

#include "engine/assets/folders.h"
#include "engine/audio/audio.h"
#include "engine/base/fatal_error.h"
#include "engine/base/system/files.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/quit_signals.h"
#include "engine/host/sdl_audio_output.h"
#include "engine/input/input_queue.h"
#include "engine/net/url_opener.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprites.h"
#include "engine/scene/application.h"
#include "engine/store/data_folder.h"

namespace Glimmet {
namespace {

/// The window system numbers real fingers from zero up.
constexpr int64_t kMousePointer = -1;
// Bounds the wait while paused: a quit request need not come as an SDL event, and the loop still
// notices it within about 100 ms.
constexpr int kPausedPollMilliseconds = 100;

// Key codes follow the keyboard's layout, not the place of the key. A code without a case gives
// nothing and `Handle` drops it, so a value added to `Key` needs a case here before the keyboard
// can produce it.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_c:
      return Key::C;
    case SDLK_d:
      return Key::D;
    case SDLK_h:
      return Key::H;
    case SDLK_p:
      return Key::P;
    case SDLK_s:
      return Key::S;
    case SDLK_x:
      return Key::X;
    case SDLK_z:
      return Key::Z;
    default:
      return std::nullopt;
  }
}

}  // namespace

void WindowHost::Run(Runtime& runtime, const AppDefinition& app, const std::string& title, std::optional<Vec2> size) {
  // Making the window waits for the graphics driver, which loads meanwhile: the application starts first.
  if (!app.firstAtlas.empty()) Sprites::DecodeAhead(app.firstAtlas);
  // The error is recorded and then thrown on, so a failed step still ends `Run` and the caller
  // learns of it.
  const auto recordingFailure = [](const auto& step) {
    try {
      step();
    } catch (const FatalError& error) {
      DataFolder::RecordFailedStart(error.what());
      throw;
    }
  };
  recordingFailure([&] { window = GlWindow::Plan(title, size); });
  // The planned size is set before `Start`, so that the application has a screen size to work with
  // while it starts; it is set again once the window exists.
  Screen::SetSize(window->SizeInPixels().x, window->SizeInPixels().y);
  Graphics::Attach(*window);
  UrlOpener::SetLauncher(UrlOpener::LaunchOnDesktop);
  runtime.Start(app);
  recordingFailure([&] { window->Create(); });
  // A screen of high density has more pixels than the window asked for.
  Screen::SetSize(window->SizeInPixels().x, window->SizeInPixels().y);

  FramePacer pacer;
  bool hasShownAFrame = false;
  // These are looked at only between frames, so the frame in progress is completed before `Quit`.
  while (!closed && !QuitSignals::Received() && !Application::IsQuitRequested()) {
    if (Application::IsPaused()) {
      // With a null event SDL only waits and leaves the event in its queue, where the polling loop
      // below finds it.
      SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
    } else {
      pacer.WaitForNextFrame();
    }
    // The queue is emptied before the frame runs, so all that has arrived by now counts for this
    // frame.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
    runtime.RunFrame();
    // `exchange` returns the old value and sets the flag, so this runs after the first frame and
    // not again.
    if (!std::exchange(hasShownAFrame, true)) FinishStartUp();
    Application::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  runtime.Quit();
}

void WindowHost::Handle(const SDL_Event& event, Runtime& runtime) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window, runtime);
      break;
    case SDL_KEYDOWN:
      // Holding a key down makes SDL repeat the event. Only Backspace lets the repeats through, so
      // that it goes on deleting; other keys count once for each press.
      if (const auto key = KeyOf(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace)) {
        InputQueue::PressKey(*key);
      }
      break;
    case SDL_TEXTINPUT:
      InputQueue::Type(event.text.text);
      break;
    default:
      HandlePointerEvent(event);
  }
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      runtime.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      runtime.SetPaused(false);
      Graphics::Invalidate();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      runtime.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Graphics::Invalidate();
      break;
  }
}

void WindowHost::HandlePointerEvent(const SDL_Event& event) {
  // SDL gives finger positions as shares of the window, from 0 to 1, but mouse positions in window
  // units. Scaling makes them alike: 0.5 in a window 800 units wide is 400. It is a function
  // because `tfinger` holds a finger's data only in finger events.
  const auto finger = [&] {
    return window->ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * window->SizeInWindowUnits());
  };
  // The fingers of a touchpad come as touches too, but they already move the mouse.
  const bool isTouch = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
  // `isTouch` has to be tested first, for the event is a union and other events have no touch
  // device to ask about.
  if (isTouch && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  // Only the left button plays the finger. Motion passes without a button too, and the finger
  // tracker drops it while the mouse pointer is not down.
  if (isButton && event.button.button != SDL_BUTTON_LEFT) return;

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return InputQueue::TouchDown(kMousePointer, window->ToScreen(Vec2(event.button.x, event.button.y)));
    case SDL_MOUSEMOTION:
      return InputQueue::TouchMove(kMousePointer, window->ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONUP:
      return InputQueue::TouchUp(kMousePointer, window->ToScreen(Vec2(event.button.x, event.button.y)));
    case SDL_MOUSEWHEEL:
      // The precise value keeps the parts of a notch that smooth wheels and touchpads report.
      return InputQueue::TurnWheel(event.wheel.preciseY,
                                   window->ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)));
    case SDL_FINGERDOWN:
      return InputQueue::TouchDown(event.tfinger.fingerId, finger());
    case SDL_FINGERMOTION:
      return InputQueue::TouchMove(event.tfinger.fingerId, finger());
    case SDL_FINGERUP:
      return InputQueue::TouchUp(event.tfinger.fingerId, finger());
  }
}

void WindowHost::FinishStartUp() {
  // Decoding them while the graphics driver loads would slow it down more than the first frame takes to decode its own.
  Sprites::DecodeAhead();
  Audio::Connect(std::make_unique<SdlAudioOutput>());
  ShowIcon();
}

void WindowHost::ShowIcon() {
  // An icon that cannot be read or decoded is no failure: the window just keeps the one it has.
  std::optional<Picture> icon = Picture::Decode(Files::Read(Folders::Assets() / "icon.png").value_or(""));
  if (!icon) return;
  // The surface borrows the pixels instead of copying them, so `icon` must outlive it. The fifth
  // argument is the length of a row in bytes: 64 pixels of 32 bits make 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Pixels().data(), icon->Width(), icon->Height(), 32,
                                                            icon->Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window->Handle(), surface);
  // SDL has made its own copy of the icon by now. Freeing the surface leaves the borrowed pixels
  // to `icon`.
  SDL_FreeSurface(surface);
}

}  // namespace Glimmet
