#pragma once

#include "engine/ui/place.h"
#include "game/core/state/game_status.h"
#include "game/services/analytics/currency_change.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Shows the hint balance and spends it. Hints are free on the tutorial level; with none left it offers a rewarded ad.
/// It wobbles when nothing has been found for a while.
class ButtonHint : public NamedButton<ButtonName::Hint> {
 public:
  static ButtonHint& Get();

  void OnClick() override { ShowHint(); }
  void Reset() override { UpdateHint(false); }

  void ShowHint();
  /// The ad has paid out a hint, which is spent at once.
  void GiveReward();
  /// These three bring the badge up to date, and call back when it has finished moving.
  void AddHint(int amount, GameCurrencyChangeReason reason, bool anim, Callback callback = {});
  void RemoveHint(int amount, GameCurrencyChangeReason reason, bool anim, Callback callback = {});
  void UpdateHint(bool animate, Callback callback = {});

 private:
  bool AdditionalClickableConditions() const override;
  void OnEnable() override;
  void Update() override;
  void OnStatusChanged(GameStatus /*status*/) { ResumeUpdates(); }
  void ChooseHintState();
  void Animate() const;
};

ButtonHint& AddButtonHint(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
