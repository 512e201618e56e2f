/*
 * Starts Xvfb, points this process at it, and works one window through xdotool and a direct X
 * connection. FindWindow has to come first, because the other calls use the id it stores.
 */
#include "window/virtual_display.h"

#include <cstdlib>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"

namespace Glimmet {

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1000x1000x24", "-nolisten", "tcp"}) {
  // Warnings may come before the display's number.
  std::string number = server.ReadLine();
  while (!number.empty() && !ParseInt(number)) number = server.ReadLine();
  // XOpenDisplay(nullptr) reads DISPLAY, so this comes before it. Children started later inherit
  // all three variables.
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  connection = XOpenDisplay(nullptr);
  if (!connection) throw std::runtime_error("Xvfb did not start");
}

VirtualDisplay::~VirtualDisplay() {
  // Runs while the server member still exists, as members are destroyed after this body.
  XCloseDisplay(connection);
}

void VirtualDisplay::FindWindow(const std::string& title) {
  // xdotool prints the id as a decimal number; stoul throws if the line does not start with one.
  window = std::stoul(ChildProcess({"xdotool", "search", "--sync", "--onlyvisible", "--name", title}).ReadLine());
}

void VirtualDisplay::Xdotool(const std::string& commands) {
  // Arguments are split at spaces, so none can contain a space.
  ChildProcess tool(Split("xdotool " + Replace(commands, "%1", std::to_string(window)), ' '));
  if (tool.Finish() != 0) throw std::runtime_error(commands + ": " + tool.RemainingOutput());
}

unsigned VirtualDisplay::PixelAt(int x, int y) {
  XWindowAttributes attributes;
  XGetWindowAttributes(connection, window, &attributes);
  // XGetImage fails with an X error for a pixel beyond the window.
  if (x >= attributes.width || y >= attributes.height) return 0;
  XImage* image = XGetImage(connection, window, x, y, 1, 1, AllPlanes, ZPixmap);
  const unsigned pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

void VirtualDisplay::AskToClose() {
  XEvent event{};
  event.xclient = {.type = ClientMessage,
                   .window = window,
                   .message_type = XInternAtom(connection, "WM_PROTOCOLS", False),
                   .format = 32};
  // The close request is a WM_PROTOCOLS message whose first datum names WM_DELETE_WINDOW.
  event.xclient.data.l[0] = XInternAtom(connection, "WM_DELETE_WINDOW", False);
  XSendEvent(connection, window, False, NoEventMask, &event);
  // XSendEvent merely queues the event; without the flush it could stay in this process.
  XFlush(connection);
}

}  // namespace Glimmet
