#pragma once

#include <functional>
#include <string>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// A button of one of the system's own popups.
struct NativeButton {
  std::string label;
  Callback action;
};

/// A button of such a popup with a text field; its action gets what the player typed.
struct NativeFormButton {
  std::string label;
  std::function<void(const std::string&)> action;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
