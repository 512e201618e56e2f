#pragma once

#include <string>
#include <string_view>

#include "drive/scripted_host.h"

namespace Glimmet::Drive {

/// Speaks the driver's protocol, which docs/driver.md describes, to a scripted host.
class Interpreter {
 public:
  explicit Interpreter(ScriptedHost& host) : host(host) {}

  /// Carries out one command and answers with one line of JSON, without its line feed.
  std::string Execute(std::string_view line);
  /// After `quit`.
  bool HasQuit() const { return hasQuit; }

 private:
  ScriptedHost& host;
  bool hasQuit = false;
};

}  // namespace Glimmet::Drive
