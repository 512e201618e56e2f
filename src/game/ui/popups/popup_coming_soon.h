#pragma once

#include "engine/ui/label.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// Counts down to the next regular levels.
class PopupComingSoon : public UIPopup {
 public:
  /// Fills the counters and the sentence.
  void ShowTimeLeft(int days, int hours) const;

  Ref<Label> levelText;
  Ref<Label> infoText;
  Ref<Label> daysLabel;
  Ref<Label> hoursLabel;
  Ref<Label> daysCount;
  Ref<Label> hoursCount;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::ComingSoon, CanvasName::BackgroundClosable); }
  void OnOpenStart() override;
  void OnCloseComplete(Callback callback) override;
};

PopupComingSoon& AddPopupComingSoon(Node& parent);

}  // namespace Glimmet::Pexo
