#pragma once

#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// The entry to the answers to frequent questions.
class HelpCenter {
 public:
  static void Init() { Core::Log::Info(Tag::FAQ, "This build has no help center"); }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
