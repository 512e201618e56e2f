#pragma once

#include "framework/device/views/base_bottom_area_blocker.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The maker's native view along the bottom of the screen, at most one a process. Java failures reach the caller.
class BottomAreaBlockerAndroid final : public BaseBottomAreaBlocker {
 public:
  /// Keeps an existing view and its height.
  void Create(int height) override;
  void Destroy() override;
  void Show() override;
  void Hide() override;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
