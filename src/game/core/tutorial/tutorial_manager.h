#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "game/core/state/game_status.h"
#include "game/core/tutorial/raised_items.h"
#include "game/core/tutorial/tutorial_hands.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Pexo {

class CanvasTutorial;
class Difference;

/// Guides the player through the first level (`tutorial_stages.cpp`), and offers every screen the highlight: a dim with
/// some items raised above it, an arrow and a text. It stores nothing: the guide runs whenever that level is set up.
class TutorialManager : public Component {
 public:
  static inline Ref<TutorialManager> Instance;

  static bool IsTutorialLevel();

  /// On the tutorial level, starts the guide from its beginning.
  void OnLevelInitializeStart();
  void CloseHands() const { hands->CloseHands(); }

  /// Replaces a highlight that is open. The arrow's tip is at the world point `position`, and the text above or below
  /// it. `callback` follows the close. A positive `timeOut` closes a highlight that a tap would close. With `isSprite`
  /// there is no arrow, and the level keeps its input.
  void OpenHighlightTutorial(const std::vector<Ref<Node>>& highlightedItems, const std::string& tutorialText,
                             bool _onTapClose, Vec3 position, Direction direction, bool panelUp, Callback callback,
                             float timeOut = -1, bool isSprite = false);

  /// From the opening of a highlight to the end of its closing.
  bool isTutorialActive = false;
  /// Set it to close the open highlight.
  bool canCloseTutorial = false;

 private:
  friend TutorialManager& AddTutorialManager(Node& parent);

  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void StatusChanged(GameStatus status);

  void PlaceArrow(Vec3 position, Direction direction) const;
  /// Where the arrow's tip goes to point at `item` from the side that `direction` comes from: off the middle of that
  /// edge by the swing, so that the tip touches the edge at the near end of each swing, at any size of the screen.
  static Vec3 ArrowTipFor(const Node& item, Direction direction);
  void CloseHighlightTutorial();
  void OnHighlightClosed();
  Routine CallWhenClosed(Callback callback) const;

  Routine Guide();
  Routine FirstThreeDifferencesStage();
  Routine ZoomStage();
  Routine HintStage();
  Routine AnswersStage();
  Routine IdleHintStage();
  void EnlargeHitAreas();
  void PointAt(const Difference& difference, float dx) const;
  void SuggestHint(float idleSeconds) const;

  Ref<TutorialHands> hands;
  RoutineHandle sequence;
  bool hasGuided = false;
  /// The hit areas have not been enlarged yet.
  bool isFirst = true;

  Ref<CanvasTutorial> canvasTutorial;
  RaisedItems raisedItems;
  bool onTapClose = false;
  bool isTimeOut = false;
  bool isClosing = false;
  float timeOutTime = 0;
  /// The time since the highlight opened.
  float highlightCooldown = 0;
};

TutorialManager& AddTutorialManager(Node& parent);

}  // namespace Glimmet::Pexo
