#pragma once

/// What a service may do besides its job: be initialized once its fields are filled, be refreshed every frame, and be
/// dismissed when its context goes. The container tests every object that it creates or injects for these.

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  /// Once, after injection. The object-addressed operations already find its context here.
  virtual void Initialize() = 0;
  static void Describe(TypeBuilder<IInitializable>& type) { type.In(BraskCoreModule()).Interface(); }
};

class IRefreshable {
 public:
  virtual ~IRefreshable() = default;
  /// Every frame while the context is alive.
  virtual void Refresh() = 0;
  static void Describe(TypeBuilder<IRefreshable>& type) { type.In(BraskCoreModule()).Interface(); }
};

class IDismissible {
 public:
  virtual ~IDismissible() = default;
  /// When the owning context is destroyed. A failure stops the destruction.
  virtual void Dismiss() = 0;
  static void Describe(TypeBuilder<IDismissible>& type) { type.In(BraskCoreModule()).Interface(); }
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
