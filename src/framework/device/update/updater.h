#pragma once

#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Offers the player a newer version of the application.
class Updater {
 public:
  static void Init() { Core::Log::Info(Tag::UPDATE, "This build has no update prompt"); }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
