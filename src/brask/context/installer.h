#pragma once

/// Installers fill a context: each registers services, pools, factories, child contexts and payload types on it.
/// A context runs its plain-class installers (named by class reference), then its component installers, then copies
/// of its template installers, then its asset installers.

#include "brask/types/type.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class Context;

class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void Install(Context& context) = 0;
  static void Describe(TypeBuilder<IInstaller>& type) { type.In(BraskCoreModule()).Interface(); }
};

/// A plain class with a public default constructor, named in a context's installer list by class reference.
class Installer : public IInstaller {
 public:
  static void Describe(TypeBuilder<Installer>& type) { type.In(BraskCoreModule()).Implements<IInstaller>(); }
};

/// An installer that lives on a scene object.
class ComponentInstaller : public Component, public IInstaller {
 protected:
  ComponentInstaller() = default;
  ComponentInstaller(const ComponentInstaller&) = default;
};

/// An installer that is data shipped with the application.
class AssetInstaller : public IInstaller {};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
