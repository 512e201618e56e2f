/*
 * Turns press, drag and release into one of three results: moving the button, toggling the panel
 * or changing the button's form. The press records time and place, the drag moves the rect, and
 * the release decides from those records. `dragLock` and `invisible` change together with the
 * form. The position is stored at each release and read back on attach.
 */
#include "admin/panel/admin_panel_button.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/time/clock.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "framework/core/config/ui_elements.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr float kButtonSide = 120;
constexpr float kStripHeight = 40;
// A squared distance, so 1e-10 means 0.00001 units.
constexpr float kSamePlace = 1e-10f;

// The whole text must be a number: "12" passes, while "12 ", " 12" and "" fail.
bool ParseFloat(std::string_view text, float& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

void ToggleAdminPanel() {
  Node& panel = Core::Internal::UIElements::AdminPanel();
  panel.SetActive(!panel.IsActiveSelf());
}

}  // namespace

Vec2 AdminPanelButton::ParsePosition(std::string_view text) {
  const size_t comma = text.find(',');
  Vec2 position{0};
  if (comma == std::string_view::npos || !ParseFloat(text.substr(0, comma), position.x) ||
      !ParseFloat(text.substr(comma + 1), position.y)) {
    // One bad half drops both, so "5,x" gives (0, 0), not (5, 0).
    return Vec2(0);
  }
  return position;
}

void AdminPanelButton::OnAttach() {
  UiComponent::OnAttach();
  GetRect().SetAnchoredPosition(ParsePosition(Store::GetString(POSITION_KEY, "0,0")));
}

Vec2 AdminPanelButton::PointerInParent(const PointerEvent& event) const {
  const Ref<Node> parent = GetNode().Parent();
  const RectTransform* rect = parent ? parent->FindComponent<RectTransform>() : nullptr;
  return rect ? rect->ScreenToLocal(event.position) : event.position;
}

void AdminPanelButton::OnPointerDown(const PointerEvent& event) {
  // Comes before the lock check because the strip needs the time too, to tell a hold from a tap.
  downInitTime = Clock::Current().RealSeconds();
  isDragging = false;
  if (dragLock) return;
  startingPoint = GetRect().AnchoredPosition();
  // Keeps the grabbed spot under the pointer: button at (100, 50) and pointer at (90, 40) give
  // (10, 10), so a move to (190, 40) puts the button at (200, 50).
  holdingPointDiff = startingPoint - PointerInParent(event);
}

void AdminPanelButton::OnBeginDrag(const PointerEvent& /*event*/) {
  isDragging = true;
}

void AdminPanelButton::OnDrag(const PointerEvent& event) {
  if (dragLock) return;
  GetRect().SetAnchoredPosition(PointerInParent(event) + holdingPointDiff);
}

void AdminPanelButton::OnPointerUp(const PointerEvent& /*event*/) {
  const double held = Clock::Current().RealSeconds() - downInitTime;
  const Vec2 moved = GetRect().AnchoredPosition() - startingPoint;
  // A drag never changes the form, however long it lasts.
  if (!isDragging && held > kHoldSeconds) {
    if (invisible) {
      SetDraggableForm();
    } else {
      SetStripForm();
    }
  } else if (dragLock || moved.x * moved.x + moved.y * moved.y < kSamePlace) {
    ToggleAdminPanel();
  }
  isDragging = false;
  const Vec2 position = GetRect().AnchoredPosition();
  Store::SetString(POSITION_KEY, fmt::format("{},{}", position.x, position.y));
}

void AdminPanelButton::SetDraggableForm() {
  image->SetColor({1, 1, 1, 0.75f});
  image->SetSprite(draggableSprite);
  GetRect().SetPlace(Place::Center({0, 0}, Vec2(kButtonSide)));
  dragLock = false;
  invisible = false;
}

void AdminPanelButton::SetStripForm() {
  image->SetColor({1, 1, 1, 0});
  image->SetSprite({});
  GetRect().SetPlace(Place::Between({0, 1}, {1, 1}).WithPivot({0.5f, 1}));
  // The anchors span the top edge with no height; the size delta adds 40, and the pivot at the top
  // makes the strip hang downwards.
  GetRect().SetSizeDelta({0, kStripHeight});
  dragLock = true;
  invisible = true;
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
