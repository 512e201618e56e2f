#pragma once

#include "brask/context/context.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Glimmet::Vorn::Brask::Admin {

/// Sits on the tab button of the second framework's admin page and shows it only while there is something to
/// edit. When the registries have become empty while the page is open, the panel goes back to its home page.
class AdminEmptyChecker : public Component {
 public:
  static constexpr Color InactiveColor{0.51f, 0.506f, 0.514f, 1};

  /// Set by the builder; the home page may be none.
  Ref<Node> _mainPanel;
  Ref<Node> _braskPanel;
  Ref<Node> _braskButton;

  static bool RegistriesHoldEntries();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnContextChange(ServiceLocator::Context& context);
  void Check();
};

}  // namespace Glimmet::Vorn::Brask::Admin
