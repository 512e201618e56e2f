#include "brask/admin/admin_empty_checker.h"

#include "brask/admin/admin_method_registry.h"
#include "brask/admin/admin_value_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace Glimmet::Vorn::Brask::Admin {

bool AdminEmptyChecker::RegistriesHoldEntries() {
  return !AdminValueRegistry::MemberData().empty() || !AdminMethodRegistry::MethodData().empty();
}

void AdminEmptyChecker::OnCreate() {
  ServiceLocator::Context::OnContextChange.Add(Bind<&AdminEmptyChecker::OnContextChange>(this));
  Check();
}

void AdminEmptyChecker::OnDestroy() {
  ServiceLocator::Context::OnContextChange.Remove(Bind<&AdminEmptyChecker::OnContextChange>(this));
}

void AdminEmptyChecker::OnContextChange(ServiceLocator::Context& /*context*/) {
  Check();
}

void AdminEmptyChecker::Check() {
  const bool holdsEntries = RegistriesHoldEntries();
  GetNode().SetActive(holdsEntries);
  if (holdsEntries || !_braskPanel || !_braskPanel->IsActiveSelf()) return;
  if (_mainPanel) _mainPanel->SetActive(true);
  _braskPanel->SetActive(false);
  if (_braskButton) {
    if (const Ref<Graphic> graphic = _braskButton->Get<Graphic>()) graphic->SetColor(InactiveColor);
  }
}

}  // namespace Glimmet::Vorn::Brask::Admin
