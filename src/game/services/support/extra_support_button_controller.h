#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/config/config_records.h"
#include "game/core/state/game_status.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

GLIMMET_ENUM(PlaceInGame, NotDetermined, Transition, Preload, MainMenu, Gameplay, LevelPaused, LevelFail, LevelSuccess);

/// Offers help to a player who seems stuck: after a while without a touch, a support button fades in beside the
/// settings button, and a tap on it starts the game's support mail. How long depends on where the player is, and the
/// remote record "PEXO_extra_support_button_props" can switch it off. Between frames with a touch it waits for the
/// time the button is due, for a change of the game's status or scene, or for the record.
class ExtraSupportButtonController : public Component {
 public:
  static constexpr float TransitionTime = 0.4f;

  static inline Ref<ExtraSupportButtonController> Instance;

  void OnclickSupportButton();
  void OnPress();
  void OnRelease();

  /// The idle seconds after which the button shows in a place; -1 and 0 mean never.
  static float PassiveTimeOf(const ExtraSupportButtonProps& props, PlaceInGame place);
  static PlaceInGame DeterminePlaceInGame();
  bool IsActivated() const { return isActivated; }

  /// Set by its builder.
  Ref<Node> supportButton;
  Ref<Image> outline;
  Ref<CanvasGroup> canvasGroup;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnStatusChanged(GameStatus /*status*/) { ResumeUpdates(); }
  void OnSceneChanged(const SceneInfo& /*scene*/) { ResumeUpdates(); }
  void OnRecordFetched() { ResumeUpdates(); }
  /// Until the next touch, or until the button is due while the idle time counts on.
  void Rest();
  void TestForTouches();
  void HandleTouch();
  void PlaceBesideSettings();
  void RefreshTime();
  void Activate();
  void Fade(bool enter, Callback completion);

  float userPassiveTime = 0;
  /// The game's clock where `userPassiveTime` was last counted up to, while the frames since have all been idle.
  std::optional<double> countedUntil;
  bool isActivated = false;
  float maxPassiveTime = 0;
  PlaceInGame lastPlaceInGame = PlaceInGame::NotDetermined;
  Vec2 distancefromSettingsButton{-145, 0};
  bool isFoundPosition = false;
};

/// The extra support button; its controller does the rest.
class ButtonExtraSupport : public NamedButton<ButtonName::ExtraSupport> {
 public:
  void OnClick() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

/// The button, hidden, on the top area's content, and its controller on `canvas`.
ExtraSupportButtonController& AddExtraSupportButton(Node& canvas, Node& content);

}  // namespace Glimmet::Pexo
