#include "engine/host/gl_window.h"

#include <string_view>
#include <thread>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/base/fatal_error.h"
#include "engine/base/system/spare_threads.h"
#include "engine/render/screen.h"

namespace Glimmet {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.92f;
constexpr int kLeastWindowSide = 120;
/// About as many as a start makes before its first frame: its stores, services, stand-ins and workers.
constexpr int kThreadsOfAStart = 10;
/// Most of the 13 MB that the context and the first frame take of the heap: 16 MB left 1 to 2 MB more resident in play.
constexpr size_t kFirstFrameHeapBytes = 12 << 20;

[[noreturn]] void Fail(std::string_view what) {
  throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

Vec2 FittingSize() {
  const Vec2 phone(Screen::kDefaultWidth, Screen::kDefaultHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return phone;
  return glm::round(phone * std::min(usable.h * kShareOfDisplayHeight / phone.y, usable.w / phone.x));
}

void SetUpVideo(bool windowless) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (windowless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL falls back to a driver that shows nothing. The user's SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    Fail(windowless ? "Cannot draw without a window" : "There is no display");
}

/// Initialises the first graphics device, as SDL will: the driver's libraries are then loaded and set up, and SDL's
/// own initialisation of the same device returns at once. Through the loader, as SDL reaches the library too.
void LoadDriver() {
  void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  const auto getProcAddress = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(library, "eglGetProcAddress"));
  const auto queryDevices =
      getProcAddress ? reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(getProcAddress("eglQueryDevicesEXT")) : nullptr;
  const auto getPlatformDisplay =
      getProcAddress ? reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProcAddress("eglGetPlatformDisplayEXT"))
                     : nullptr;
  const auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(library, "eglInitialize"));
  EGLDeviceEXT device = nullptr;
  EGLint devices = 0;
  if (!queryDevices || !getPlatformDisplay || !initialize || !queryDevices(1, &device, &devices) || devices < 1) return;
  // Left initialised and loaded: the window's context uses it for the rest of the process.
  if (const EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr)) {
    initialize(display, nullptr, nullptr);
  }
}

/// Asks the driver of the current context how many presents ago the pixels in the window's back buffer were presented;
/// empty where it cannot tell.
std::function<int()> FindBufferAgeQuery() {
  void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (!library) return {};
  const auto currentDisplay = reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(dlsym(library, "eglGetCurrentDisplay"));
  const auto currentSurface = reinterpret_cast<PFNEGLGETCURRENTSURFACEPROC>(dlsym(library, "eglGetCurrentSurface"));
  const auto queryString = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(dlsym(library, "eglQueryString"));
  const auto querySurface = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(dlsym(library, "eglQuerySurface"));
  dlclose(library);
  if (!currentDisplay || !currentSurface || !queryString || !querySurface) return {};
  const EGLDisplay display = currentDisplay();
  const EGLSurface surface = currentSurface(EGL_DRAW);
  const char* extensions = display != EGL_NO_DISPLAY ? queryString(display, EGL_EXTENSIONS) : nullptr;
  if (surface == EGL_NO_SURFACE || !extensions) return {};
  if (std::string_view(extensions).find("EGL_EXT_buffer_age") == std::string_view::npos) return {};
  return [display, surface, querySurface] {
    EGLint age = 0;
    return querySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
  };
}

/// Joined before the first window is made, or at exit.
struct DriverLoading {
  std::thread thread;
  ~DriverLoading() { Await(); }
  void Await() {
    if (thread.joinable()) thread.join();
  }
};

DriverLoading driverLoading;

}  // namespace

void GlWindow::PrepareDriver(bool windowless) {
  // First, as it opens libraries too, which would wait for the driver's. A window system that cannot be set up fails
  // where the window is planned, and the start records why.
  try {
    SetUpVideo(windowless);
  } catch (const FatalError&) {
    return;
  }
  if (driverLoading.thread.joinable()) return;
  // The start goes on beside the driver's loading, and the threads that it makes meanwhile are made now.
  SpareThreads::MakeAhead(kThreadsOfAStart);
  driverLoading.thread = std::thread(LoadDriver);
}

GlWindow::GlWindow(bool windowless, std::string title, Vec2 size)
    : windowless(windowless), title(std::move(title)), plannedSize(size) {}

GlWindow::~GlWindow() {
  frames.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
}

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, std::optional<Vec2> size) {
  std::unique_ptr<GlWindow> opened = Plan(title, size);
  opened->Create();
  return opened;
}

std::unique_ptr<GlWindow> GlWindow::OpenWindowless(Vec2 size) {
  std::unique_ptr<GlWindow> opened = PlanWindowless(size);
  opened->Create();
  return opened;
}

std::unique_ptr<GlWindow> GlWindow::Plan(const std::string& title, std::optional<Vec2> size) {
  SetUpVideo(false);
  return std::unique_ptr<GlWindow>(new GlWindow(false, title, size ? *size : FittingSize()));
}

std::unique_ptr<GlWindow> GlWindow::PlanWindowless(Vec2 size) {
  SetUpVideo(true);
  return std::unique_ptr<GlWindow>(new GlWindow(true, "", size));
}

void GlWindow::UseWindowlessContext() {
  static GlWindow* const kept = OpenWindowless({1, 1}).release();
  if (SDL_GL_MakeCurrent(kept->window, kept->context) != 0) Fail("Cannot use OpenGL ES 3.0");
}

Vec2 GlWindow::SizeInPixels() const {
  if (!window) return plannedSize;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return Vec2(width, height);
}

void GlWindow::Present() {
  // The first frame's drawing is done by then; its painting, on the rasteriser's threads, takes memory of their own.
  warmHeap.reset();
  if (windowless) {
    frames->Present();
  } else {
    SDL_GL_SwapWindow(window);
  }
}

int GlWindow::BufferAge() const {
  // A present of its own does not swap: the surface holds what was painted last.
  if (frames) return 1;
  return bufferAge ? bufferAge() : 0;
}

void GlWindow::AwaitPainted() {
  if (frames) frames->AwaitPainted();
}

Vec2 GlWindow::ToScreen(Vec2 windowPoint) const {
  const Vec2 share = windowPoint / SizeInWindowUnits();
  const Rect viewport = Viewport();
  return (Vec2(share.x, 1 - share.y) * SizeInPixels() - viewport.Min()) / viewport.Size() * Screen::Size();
}

Vec2 GlWindow::SizeInWindowUnits() const {
  if (!window) return plannedSize;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return Vec2(width, height);
}

void GlWindow::Create() {
  if (window) return;
  // Each fresh page of the heap would cost the context or the first frame a fault: while the driver loads, they are
  // touched.
  if (driverLoading.thread.joinable()) warmHeap.emplace(kFirstFrameHeapBytes);
  driverLoading.Await();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const unsigned flags = windowless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, plannedSize.x, plannedSize.y,
                            flags | SDL_WINDOW_OPENGL);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3.0 is not available");
  // The graphics driver stays loaded for the rest of the process: loading it is slow, and unloading it leaks.
  [[maybe_unused]] static const int held = SDL_GL_LoadLibrary(nullptr);
  if (windowless) {
    frames.emplace();
  } else {
    SDL_SetWindowMinimumSize(window, kLeastWindowSide, kLeastWindowSide);
    SDL_GL_SetSwapInterval(1);
    bufferAge = FindBufferAgeQuery();
  }
}

}  // namespace Glimmet

#if __has_feature(address_sanitizer)
// SDL's connection to the desktop's message bus loses a few blocks, once.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
