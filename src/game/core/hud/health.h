#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "game/ui/base/ui_element.h"

namespace Glimmet::Pexo {

/// The lives display: a heart with a number on it. It only shows them; the `GameplayManager` holds the lives.
class Health : public UIElement {
 public:
  void Init() override;
  void Reset() override {}

  /// Shows the lives of the level being entered.
  void ResetHealth();
  void RefreshHealth(int health);
  void LoseHealthAnimation();
  /// Flies a full set of lives in from the fail popup, with the buttons' global input off; the caller turns it back on.
  /// A request during a refill is dropped, with its callback.
  void RefreshHealthWithAnimation(Callback callback);

  /// The anchored position that it was built with.
  Vec2 _defaultPosition{0};

 private:
  friend Health& AddHealth(Node& parent, const Place& place);

  void DropBrokenHeart() const;
  void SendHeart(int number, Callback callback);
  void FlyHeart(Node& heart, Callback onArrived) const;
  void EndRefill();

  Ref<Node> icon;
  Ref<Label> amountText;
  int shownHealth = 0;
  Tween countDown;
  bool isGiveHealthAnimationPlaying = false;
  std::vector<Ref<Node>> flyingHearts;
};

Health& AddHealth(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
