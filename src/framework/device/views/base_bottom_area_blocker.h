#pragma once

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service that keeps touches on a strip along the bottom of the screen from the game.
class BaseBottomAreaBlocker {
 public:
  virtual ~BaseBottomAreaBlocker() = default;
  /// In pixels.
  virtual void Create(int height) = 0;
  virtual void Destroy() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class BottomAreaBlockerPlaceholder final : public BaseBottomAreaBlocker {
 public:
  void Create(int /*height*/) override {}
  void Destroy() override {}
  void Show() override {}
  void Hide() override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
