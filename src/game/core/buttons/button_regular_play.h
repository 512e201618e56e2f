#pragma once

#include "engine/ui/place.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Starts the current level, from the main menu or the level-end screen, or says why it cannot yet.
class ButtonRegularPlay : public NamedButton<ButtonName::RegularPlay> {
 public:
  /// With `addition` 1 these ask about the level that the button starts, and with 0 about the one just won.
  static bool IsHardLevel(int addition);
  static bool IsVeryHardLevel(int addition);

  void OnClick() override;
  void Reset() override;

 private:
  void OnEnable() override;
  void OnInternetStatusChanged(bool isConnected);
  void ResolvePlayState();
  void SetPlayState(RegularPlayState state);
};

ButtonRegularPlay& AddButtonRegularPlay(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
