#pragma once

#include <string>

#include "game/ui/base/ui_popup.h"
#include "game/ui/kit/button_looks.h"

namespace Glimmet::Pexo {

/// Lays a popup's card out from the top down; the card grows with each row.
class PopupSheet {
 public:
  static constexpr float kWidth = 920;
  static constexpr float kMargin = 64;
  static constexpr float kInnerWidth = kWidth - 2 * kMargin;

  explicit PopupSheet(UIPopup& popup);

  Node& Card() const { return card; }
  /// The place for the next row, `gap` below the last one.
  Place Next(Vec2 size, float gap);

  /// The cross in the corner, which the back key presses too.
  void AddCloseButton() const;
  /// A picture and a headline: how most popups begin.
  Image& AddHeading(std::string_view art, const std::string& titleKey);
  /// The place of a title level with the close button, for popups without a picture.
  Place NextTitleBar() { return Next({kWidth - 320, 110}, 36); }
  /// Room for three lines.
  Place NextMessage() { return Next({kInnerWidth, 206}, 12); }
  void AddMessage(const std::string& key);
  /// A caption and a large number side by side on a pill. Returns the number's label.
  Label& AddNumber(const std::string& captionKey);
  Place NextButton() { return Next(kWideButtonSize, 44); }

  template <class Button>
  Button& AddAction(std::string name, const ButtonTone& tone, const std::string& key) {
    auto& button = AddButton<Button>(card, std::move(name), NextButton());
    DressRaised(button, tone, key);
    return button;
  }

 private:
  Node& card;
  float height = 0;
};

}  // namespace Glimmet::Pexo
