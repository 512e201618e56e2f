#pragma once

#include "engine/scene/component.h"
#include "game/core/state/game_status.h"

namespace Glimmet::Pexo {

/// Owns the game's status and mode, and the sequences that lead from one status to the next.
///
/// The status is `Transition` until the sequence of the status that was asked for has finished. A sequence that is
/// started while another runs does not stop that one: the last finisher sets the status.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  void Init();

  GameStatus GetGameStatus() const { return gameStatus; }
  static bool IsPlaying() { return Instance->gameStatus == GameStatus::Gameplay; }
  GameMode GetGameMode() const { return gameMode; }

  /// Asking for the current status does nothing.
  void SetGameStatus(GameStatus status);
  /// Unless it is forced, asking for the current mode does nothing.
  void SetGameMode(GameMode mode, bool isForced = false);

 private:
  void OnCreate() override { Instance = this; }

  void ManageRegularGameStatus(GameStatus status);
  void EnterStatus(GameStatus status);

  void MainMenu(Callback callback);
  static void RegularGameplayStart(Callback callback);
  static void RegularLevelFail(const Callback& callback);
  static void RegularLevelSuccess(Callback callback);

  GameStatus gameStatus = GameStatus::Transition;
  GameMode gameMode = GameMode::Regular;
};

}  // namespace Glimmet::Pexo
