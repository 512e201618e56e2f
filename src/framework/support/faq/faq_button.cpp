#include "framework/support/faq/faq_button.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support {

void FaqButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (face) face->SetAnchoredPosition({face->AnchoredPosition().x, -kPressedDepth});
}

void FaqButton::OnPointerUp(const PointerEvent& /*event*/) {
  if (face) face->SetAnchoredPosition({face->AnchoredPosition().x, 0});
}

void FaqButton::OnPointerClick(const PointerEvent& /*event*/) {
  // The action may close the panel and with it this button, so it runs on a copy.
  if (const std::function<void()> action = onClick) action();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
