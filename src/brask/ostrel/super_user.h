#pragma once

/// The second framework's view of the testers' super-user mode. It asks the first framework through a wrapper when
/// the application links one (registered in `TypeRegistry<ISuperUserWrapper>` under `SuperUser::kWrapperTypeName`);
/// otherwise the mode is never active and activation listeners are never called. The choice is made on first use in
/// each run.

#include <string_view>

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Brask::Ostrel {

class ISuperUserWrapper {
 public:
  virtual ~ISuperUserWrapper() = default;
  virtual bool IsActive() = 0;
  virtual void AddAdminActivatedListener(Listener<> listener) = 0;
  virtual void RemoveAdminActivatedListener(const Listener<>& listener) = 0;
};

class SuperUserPlaceholder final : public ISuperUserWrapper {
 public:
  bool IsActive() override { return false; }
  void AddAdminActivatedListener(Listener<>) override {}
  void RemoveAdminActivatedListener(const Listener<>&) override {}
};

class SuperUser {
 public:
  static constexpr std::string_view kWrapperTypeName =
      "Vorn.Brask.Ostrel.SuperUserWrapper, Brask.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  /// Asked anew on every call.
  static bool IsActive() { return Wrapper().IsActive(); }
  static void AddAdminActivatedListener(Listener<> listener) {
    Wrapper().AddAdminActivatedListener(std::move(listener));
  }
  static void RemoveAdminActivatedListener(const Listener<>& listener) {
    Wrapper().RemoveAdminActivatedListener(listener);
  }

 private:
  static ISuperUserWrapper& Wrapper();
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
