/*
 * Stacks a popup's rows on a card that starts with no height. The row helpers ask `Next` for a
 * place, and `Next` adds the row to the shared `height`, so rows appear in the order of the calls.
 * The close button hangs on the card's corner and uses up no height.
 */
#include "game/ui/kit/popup_sheet.h"

#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/text/reading_direction.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kCornerRadius = 72;
constexpr float kBottomMargin = 76;
const Vec2 kArtSize{528, 396};

}  // namespace

PopupSheet::PopupSheet(UIPopup& popup)
    : card(AddCard(*popup.content, "Card", Place::Center({kWidth, 0}), kCornerRadius)) {
  CatchTouches(card);
}

// `height` reaches to the bottom of the last row, while the place holds the row's middle, counted
// down from the card's top. For the art in a first `AddHeading`, `height` becomes 56 + 396 = 452,
// the card 452 + 76 = 528, and the middle 198 - 452 = -254.
Place PopupSheet::Next(Vec2 size, float gap) {
  height += gap + size.y;
  RectOf(card).SetLength(Axis::Y, height + kBottomMargin);
  return Place::Top({0, size.y / 2 - height}, size).Centered();
}

void PopupSheet::AddCloseButton() const {
  Node& node = AddButton<ButtonPopupClose>(card, "PopupClose", Place::TopRight({-28, -28}, Vec2(124))).GetNode();
  AddThemedImage(node, "Disc", Place::Center(Vec2(92)), "circle", Palette::kWell);
  AddThemedImage(node, "Cross", Place::Center(Vec2(50)), "icon_close", Palette::kAccent);
}

Image& PopupSheet::AddHeading(std::string_view art, const std::string& titleKey) {
  Image& picture = AddArt(card, "Art", Next(kArtSize, 56), art);
  AddLocalizedLabel(card, titleKey, Next({kInnerWidth, 110}, 12), UIFont::Black74, Palette::kText).SetWrap(false);
  return picture;
}

void PopupSheet::AddMessage(const std::string& key) {
  AddLocalizedLabel(card, key, NextMessage(), UIFont::ExtraBold48, Palette::kCaption);
}

Label& PopupSheet::AddNumber(const std::string& captionKey) {
  Node& pill = AddPanel(card, "Number", Next({520, 120}, 20), 60, Palette::kWell).GetNode();
  pill.Add<ReadingDirection>();
  pill.Add<HorizontalLayout>(LinearOptions{.spacing = 18, .padding = Insets::Symmetric(32, 0)});
  AddLocalizedLabel(pill, captionKey, {}, UIFont::Black60, Palette::kAccent).SetWrap(false);
  return AddThemedLabel(pill, "Value", {}, UIFont::Black60, Palette::kAccent);
}

}  // namespace Glimmet::Pexo
