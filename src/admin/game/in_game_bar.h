#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/core/state/game_status.h"

namespace Glimmet {
class Dropdown;
class Label;
}  // namespace Glimmet

namespace Glimmet::Pexo {

class Difference;
class Penguin;

/// The testers' bar over the play screen: which level runs and from which list, whether ads are ready, the newest
/// rows of the game's log, and a button that solves the level. `Build` makes it on its own canvas.
class InGameBar : public Component {
 public:
  /// Older rows of the log are dropped, so that a long session cannot pile them up.
  static constexpr size_t kKeptInfoRows = 30;

  static InGameBar& Build(Node& parent);

  void AddInfo(const std::string& text);
  const std::deque<std::string>& InfoRows() const { return infoRows; }
  void ToggleInfo();
  void SkipLevel();
  bool IsSkipping() const { return isSkipping; }
  void SetLevelForAdmin();
  /// Outlines of every hit shape, blinking, and a marker at every tap.
  void ToggleColliders();
  void SetColliders();
  void ClickOnLevel(Vec3 point);
  void OnGameStatusChanged(GameStatus status);

  Ref<Label> levelNum;
  Ref<Label> levelId;
  Ref<Label> levelListVersion;
  Ref<Label> levelCount;
  Ref<Label> interInfoText;
  Ref<Label> rewardedInfoText;
  Ref<Label> bannerInfoText;
  Ref<Penguin> bot;
  Ref<Node> infoPanel;
  Ref<Label> infoText;
  Ref<Dropdown> colorCorrectionDropdown;
  /// Opens the level-testing form; shown only while a level is on.
  Ref<Node> levelTestButton;
  /// The index labels over the outlined differences, and the layer that holds them: over the pictures and the bar,
  /// under the overlays and the level-testing form that come after it on the canvas.
  std::vector<Ref<Node>> difficultiesUI;
  Ref<Node> indexLabels;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine Solve();
  Routine HighlightLineRenderer(Ref<Node> line, Ref<Difference> difference);
  void AddIndexLabel(const Ref<Difference>& difference, int index);
  void VisualizePolygonCollider(const Ref<Difference>& difference, Color color, int sortingOrder);
  void RemoveOutlines();
  void ShowInfoRows() const;

  std::deque<std::string> infoRows;
  bool isSkipping = false;
  bool isInfoOpen = false;
  bool canShowColliders = false;
  std::vector<Ref<Node>> outlines;
};

}  // namespace Glimmet::Pexo
