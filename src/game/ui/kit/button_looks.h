#pragma once

/// Builds buttons: `AddButton` places one, and one `Dress...` gives it the parts that its press look needs.
///
///     auto& claim = AddButton<ButtonClaimX2>(content, "ClaimX2", Place::Bottom({0, 420}, kWideButtonSize));
///     DressRaised(claim, kGreenTone);
///     AddShine(claim);

#include <string>
#include <string_view>

#include "game/ui/base/ui_button.h"
#include "game/ui/kit/widgets.h"

namespace Glimmet::Pexo {

/// The colours of a raised button.
struct ButtonTone {
  ColorPair face;
  ColorPair pressed;
  ColorPair lip;
  bool isGlossy = true;
};

inline constexpr ButtonTone kPrimaryTone{
    Palette::kPrimary, {UIColor::P100, UIColor::P100}, {UIColor::P300, UIColor::P300}};
inline constexpr ButtonTone kGreenTone{Palette::kGreen, {UIColor::G100, UIColor::G100}, {UIColor::G300, UIColor::G300}};
inline constexpr ButtonTone kOrangeTone{
    Palette::kOrange, {UIColor::O100, UIColor::O100}, {UIColor::O200, UIColor::O200}};
inline constexpr ButtonTone kSurfaceTone{Palette::kSurface, Palette::kWell, Palette::kSurfaceLip, false};

inline constexpr float kSmallestTouchSize = 110;
inline const Vec2 kPlayButtonSize{720, 210};
inline const Vec2 kWideButtonSize{720, 160};
inline const Vec2 kTextButtonSize{560, kSmallestTouchSize};
inline const Vec2 kRoundButtonSize{116};

/// A rectangle that catches touches. It lies where `place` says, but with its pivot in its middle.
Node& AddTouchArea(Node& parent, std::string name, const Place& place);

/// `name` is that of its `ButtonName`.
template <std::derived_from<UIButton> Button>
Button& AddButton(Node& parent, std::string name, const Place& place) {
  return AddTouchArea(parent, std::move(name), place).Add<Button>();
}

/// A rounded face on a lip, as `outline` and `center`. What is added to the returned face sinks with it.
Node& DressFace(UIButton& button, const ButtonTone& tone, float radius);
/// A face with the three label variants for `SetButtonTopState`. In their texts, "<sprite=0>" is the ad icon.
Node& DressRaised(UIButton& button, const ButtonTone& tone);
/// A face with one label: an empty one, or one that shows the text of `key`.
Label& DressRaisedLabel(UIButton& button, const ButtonTone& tone);
Label& DressRaised(UIButton& button, const ButtonTone& tone, const std::string& key);
/// A round face, to which the caller adds a picture.
Node& DressRound(UIButton& button, const ButtonTone& tone);
/// A round surface with a tinted icon.
void DressIcon(UIButton& button, std::string_view icon);
/// Nothing but the text of `key`, as `onlyText`.
Label& DressText(UIButton& button, const std::string& key, ColorPair colors = Palette::kAccent);

/// These three go on a button that has a face.
void AddShine(UIButton& button);
/// The `notifCircle` on its top right corner; it shows a count at first.
NotifCircle& AddBadge(UIButton& button);
/// The `difficultyTag` on its top edge; hidden at first.
void AddDifficultyTag(UIButton& button);

}  // namespace Glimmet::Pexo
