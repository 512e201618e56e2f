#pragma once

namespace Glimmet::Vorn::Ostrel::Tools::Misc {

/// Reports a length of real time to analytics as "load_time".
class LoadTimer {
 public:
  static void Start();
  /// Without a `Start`, it reports the time since launch.
  static void Stop();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Misc
