#pragma once

/// The buttons of the purchase that removes the ads.

#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Opens the offer.
class ButtonNoAds : public NamedButton<ButtonName::NoAds> {
 public:
  void OnClick() override;
};

/// Buys what its popup offers, and shows the price while the store can be reached.
class ButtonBuy : public NamedButton<ButtonName::Buy> {
 public:
  void OnClick() override;
  void Reset() override;
};

/// Asks the store for earlier purchases.
class ButtonRestorePurchase : public NamedButton<ButtonName::RestorePurchase> {
 public:
  void OnClick() override;
};

}  // namespace Glimmet::Pexo
