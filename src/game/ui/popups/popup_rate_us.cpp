/*
 * Lets the player rate by touching or sliding along a row of five stars. A touch on a star starts
 * the updates of the popup, which turn the finger's place into a rating until it lifts. The rating
 * is only shown at first; `UIManager` calls `Rate` after the popup has closed, and that stores it.
 */
#include "game/ui/popups/popup_rate_us.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "game/core/data/user_data.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/sdk_manager.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

constexpr int kStarCount = 5;
constexpr float kStarPitch = 148;

/// Tells the popup above it that a finger has come down; the popup then follows that finger.
class RateStar : public Component, public PointerDownHandler, public PointerClickHandler {
 public:
  void OnPointerDown(const PointerEvent& /*event*/) override { GetNode().GetInParents<PopupRateUs>()->IsPointerOn(); }
  void OnPointerClick(const PointerEvent& /*event*/) override {}
  bool AcceptsClick() const override { return UIButton::IsAnyButtonClickable(); }
};

}  // namespace

void PopupRateUs::OnOpenStart() {
  ShowRating(0);
}

void PopupRateUs::Update() {
  if (!isPointerOn) return PauseUpdates();
  // The flag is renewed before the position is read, so the frame in which the finger lifts still
  // counts; the next update then pauses.
  isPointerOn = Input::GetMouseButton();
  const int stars = StarsAt(starGroup->ScreenToLocal(Input::MousePosition()).x, starGroup->Size().x);
  // Beside the row the result is 0, and the last rating stays.
  if (stars > 0) ShowRating(stars);
}

void PopupRateUs::ShowRating(int newRating) {
  rating = newRating;
  for (int star = 0; star < kStarCount; ++star) {
    stars[star]->Child(0).SetActive(star >= rating);
    stars[star]->Child(1).SetActive(star < rating);
  }
}

void PopupRateUs::Rate() const {
  // Only a full rating asks for a store review, but each one is stored and logged.
  if (rating == kStarCount) SDKManager::Store::RateRequest();
  UserData::UserRate.Set(rating);
  AnalyticsController::LogEvent_RateUs();
}

// Measures x from the middle of the row. With a width of 740, x = 0 gives 370 / 148 = 2.5, so the
// third star. The right edge gives 5, which the clamp takes back to the fifth star.
int StarsAt(float x, float width) {
  const double half = width / 2.0;
  // Written as a negation so that a NaN gives 0 as well.
  if (!(x >= -half && x <= half)) return 0;
  // In double, as written: a float share of the row lands a hair under a star's left edge.
  const double star = std::floor((half + x) / (width / double{kStarCount}));
  return std::clamp(static_cast<int>(star), 0, kStarCount - 1) + 1;
}

PopupRateUs& AddPopupRateUs(Node& parent) {
  auto& popup = AddScreen<PopupRateUs>(parent, "RateUs", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  sheet.AddHeading("art_rate_us", "RateUs");
  sheet.AddMessage("RateUsContent");
  Node& group = AddRect(sheet.Card(), "Stars", sheet.Next({kStarCount * kStarPitch, kStarPitch}, 0));
  popup.starGroup = RectOf(group);
  for (int index = 0; index < kStarCount; ++index) {
    Node& star = AddTouchArea(group, "RateStar", Place::Left({index * kStarPitch, 0}, Vec2(kStarPitch)));
    star.Add<RateStar>();
    // `ShowRating` finds these two by index, so the empty star must come before the full one.
    AddThemedImage(star, "Empty", Place::Stretch(Insets::All(10)), "icon_star", {UIColor::P_500, UIColor::Dark_300});
    AddArt(star, "Full", Place::Stretch(Insets::All(6)), "star");
    popup.stars.emplace_back(star);
  }
  sheet.AddAction<ButtonRate>("Rate", kGreenTone, "Rate");
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo
