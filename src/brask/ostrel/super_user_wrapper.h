#pragma once

#include "brask/ostrel/super_user.h"

namespace Glimmet::Vorn::Brask::Ostrel {

/// The super-user mode of the first framework.
class SuperUserWrapper final : public ISuperUserWrapper {
 public:
  bool IsActive() override;
  void AddAdminActivatedListener(Listener<> listener) override;
  void RemoveAdminActivatedListener(const Listener<>& listener) override;
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
