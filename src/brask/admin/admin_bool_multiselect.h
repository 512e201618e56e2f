#pragma once

#include "brask/view/button.h"
#include "engine/base/math.h"

namespace Glimmet::Vorn::Brask::Admin {

/// The true and the false button of a bool row, painted so that the one that matches the value stands out.
class AdminBoolMultiselect {
 public:
  static constexpr Color kHighlighted{0.9f, 0.9f, 0.9f, 1};
  static constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

  AdminBoolMultiselect(Ref<View::Button> trueButton, Ref<View::Button> falseButton)
      : trueButton(std::move(trueButton)), falseButton(std::move(falseButton)) {}
  AdminBoolMultiselect(Ref<View::Button> trueButton, Ref<View::Button> falseButton, bool value)
      : AdminBoolMultiselect(std::move(trueButton), std::move(falseButton)) {
    SetButtons(value);
  }

  void TrueButtonAction();
  void FalseButtonAction();
  void SetButtons(bool value);

  const Ref<View::Button>& TrueButton() const { return trueButton; }
  const Ref<View::Button>& FalseButton() const { return falseButton; }

 private:
  static void Paint(const Ref<View::Button>& button, Color color);

  Ref<View::Button> trueButton;
  Ref<View::Button> falseButton;
};

}  // namespace Glimmet::Vorn::Brask::Admin
