#include "brask/admin/admin_bool_multiselect.h"

#include "brask/admin/admin_paint.h"

namespace Glimmet::Vorn::Brask::Admin {

void AdminBoolMultiselect::TrueButtonAction() {
  Paint(trueButton, kHighlighted);
  Paint(falseButton, kDimmed);
}

void AdminBoolMultiselect::FalseButtonAction() {
  Paint(trueButton, kDimmed);
  Paint(falseButton, kHighlighted);
}

void AdminBoolMultiselect::SetButtons(bool value) {
  if (value) {
    TrueButtonAction();
  } else {
    FalseButtonAction();
  }
}

void AdminBoolMultiselect::Paint(const Ref<View::Button>& button, Color color) {
  if (button) PaintButton(*button, color);
}

}  // namespace Glimmet::Vorn::Brask::Admin
