#pragma once

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// Sends "visual_prefs", the device's dark mode, font size and display size, in the install's first session.
class NativeDataManager {
 public:
  static void Init();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
