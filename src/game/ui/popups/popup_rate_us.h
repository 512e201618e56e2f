#pragma once

#include "engine/ui/rect_transform.h"
#include "game/ui/base/ui_popup.h"

namespace Glimmet::Pexo {

/// Asks for one to five stars, which follow the finger.
class PopupRateUs : public UIPopup {
 public:
  /// A finger has come down on the stars, which follow it until it is lifted.
  void IsPointerOn() {
    isPointerOn = true;
    ResumeUpdates();
  }
  /// After the popup has closed, however it did: stores and reports the rating, and takes five stars on to the store.
  void Rate() const;

  /// Each has an empty and a full star as its children.
  std::vector<Ref<Node>> stars;
  Ref<RectTransform> starGroup;

 private:
  void EarlyInit() override { SetPopupIdentity(PopupName::RateUs, CanvasName::BackgroundClosable); }
  void OnOpenStart() override;
  void Update() override;
  void ShowRating(int newRating);

  int rating = 0;
  bool isPointerOn = false;
};

PopupRateUs& AddPopupRateUs(Node& parent);

/// The stars that a finger at `x` gives, from the middle of a row `width` wide: 1 to 5, and 0 beside the row. Each
/// star owns a fifth of the row, its left edge included.
int StarsAt(float x, float width);

}  // namespace Glimmet::Pexo
