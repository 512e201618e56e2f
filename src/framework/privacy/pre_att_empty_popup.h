#pragma once

#include "engine/scene/component.h"
#include "framework/privacy/i_pre_att_popup.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// A pre-prompt that shows nothing: the system's question comes at once.
class PreATTEmptyPopup : public Component, public IPreATTPopup {
 public:
  Callback PopupCallback() const override { return {}; }
  /// Takes itself off its node and calls `action`.
  void SetPopupCallback(Callback action) override;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
