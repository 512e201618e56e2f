#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Data {

/// Starts the analytics SDK and passes the player's consent on to it. When the SDK reports ready, this starts remote
/// configuration and releases the waiting analytics calls; when it never does, neither happens.
class FirebaseSDK {
 public:
  static void Init();
  static bool Initialized();
  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::Data
