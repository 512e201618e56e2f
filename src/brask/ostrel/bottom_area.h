#pragma once

/// The second framework's view of the strip that the first framework keeps free for a banner at the bottom of the
/// screen. Listeners get the strip's and the banner's share of the screen height when the strip is shown, and 0 and 0
/// when it is hidden; persistent listeners stay through `TriggerVisibilityChanged`, which calls only the plain ones.
/// Without a wrapper (`TypeRegistry<IBottomAreaWrapper>`, `BottomArea::kWrapperTypeName`) there is no strip.

#include <string_view>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Brask::Ostrel {

class IBottomAreaWrapper {
 public:
  virtual ~IBottomAreaWrapper() = default;
  virtual float RelativeSafeHeight() = 0;
  virtual void AddListener(Listener<float, float> action) = 0;
  virtual void RemoveListener(const Listener<float, float>& action) = 0;
  virtual void AddPersistentListener(Listener<float, float> action) = 0;
  virtual void RemovePersistentListener(const Listener<float, float>& action) = 0;
  virtual void AddCloseButtonListener(Listener<> action) = 0;
  virtual void RemoveCloseButtonListener(const Listener<>& action) = 0;
  virtual void TriggerVisibilityChanged() = 0;
};

class BottomAreaPlaceholder final : public IBottomAreaWrapper {
 public:
  float RelativeSafeHeight() override { return 0; }
  void AddListener(Listener<float, float>) override {}
  void RemoveListener(const Listener<float, float>&) override {}
  void AddPersistentListener(Listener<float, float>) override {}
  void RemovePersistentListener(const Listener<float, float>&) override {}
  void AddCloseButtonListener(Listener<>) override {}
  void RemoveCloseButtonListener(const Listener<>&) override {}
  void TriggerVisibilityChanged() override {}
};

class BottomArea {
 public:
  static constexpr std::string_view kWrapperTypeName =
      "Vorn.Brask.Ostrel.BottomAreaWrapper, Brask.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  static float RelativeSafeHeight() { return Wrapper().RelativeSafeHeight(); }
  static void AddListener(Listener<float, float> action) { Wrapper().AddListener(std::move(action)); }
  static void RemoveListener(const Listener<float, float>& action) { Wrapper().RemoveListener(action); }
  static void AddPersistentListener(Listener<float, float> action) {
    Wrapper().AddPersistentListener(std::move(action));
  }
  static void RemovePersistentListener(const Listener<float, float>& action) {
    Wrapper().RemovePersistentListener(action);
  }
  static void AddCloseButtonListener(Listener<> action) { Wrapper().AddCloseButtonListener(std::move(action)); }
  static void RemoveCloseButtonListener(const Listener<>& action) { Wrapper().RemoveCloseButtonListener(action); }
  static void TriggerVisibilityChanged() { Wrapper().TriggerVisibilityChanged(); }

 private:
  static IBottomAreaWrapper& Wrapper();
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
