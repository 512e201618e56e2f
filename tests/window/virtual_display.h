#pragma once

#include <string>

#include "support/child_process.h"

struct _XDisplay;

namespace Glimmet {

/// An X server in memory, without a window manager. This process and its children open their windows on it.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// Waits for the window with that title, which the other calls then mean.
  void FindWindow(const std::string& title);
  /// A chain of commands, in which %1 is the window.
  void Xdotool(const std::string& commands);
  /// As 0xRRGGBB, from the window's top left; 0 outside it.
  unsigned PixelAt(int x, int y);
  /// What a window manager does for the close button.
  void AskToClose();

 private:
  ChildProcess server;
  _XDisplay* connection = nullptr;
  unsigned long window = 0;
};

}  // namespace Glimmet
