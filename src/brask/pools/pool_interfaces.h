#pragma once

#include "brask/types/type.h"

namespace Glimmet::Vorn::Brask::Pool {

/// An item that hears when a pool hands it out.
class ISpawnable {
 public:
  virtual ~ISpawnable() = default;
  virtual void OnSpawn() = 0;
  static void Describe(TypeBuilder<ISpawnable>& type) { type.In(BraskCoreModule()).Interface(); }
};

/// An item that hears when it is given back.
class IDespawnable {
 public:
  virtual ~IDespawnable() = default;
  virtual void OnDespawn() = 0;
  static void Describe(TypeBuilder<IDespawnable>& type) { type.In(BraskCoreModule()).Interface(); }
};

}  // namespace Glimmet::Vorn::Brask::Pool
