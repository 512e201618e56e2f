#pragma once

namespace Glimmet::Vorn::Brask::Admin {

/// Registers the admin members of everything that the contexts hold once the super-user mode is entered, for the
/// objects met while it was off.
class BraskAdminLateRegistry {
 public:
  /// Subscribes `AdjustAllAdminAttributes` to the mode's activation, once a run.
  static void AddAdminListener();
  static void AdjustAllAdminAttributes();
};

}  // namespace Glimmet::Vorn::Brask::Admin
