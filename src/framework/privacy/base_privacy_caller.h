#pragma once

#include "framework/core/ui/ostrel_button.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// The least that a game's own consent popup needs: a button that consents, and perhaps one that refuses.
class BasePrivacyCaller : public Component {
 public:
  Ref<Core::OstrelButton> _consentButton;
  Ref<Core::OstrelButton> _revokeButton;

 protected:
  void OnCreate() override;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
