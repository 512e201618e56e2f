#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types/enum_table.h"
#include "engine/scene/component.h"
#include "game/core/state/game_status.h"

namespace Glimmet {
class Button;
class Camera;
class Dropdown;
class Image;
class Label;
class TextField;
}  // namespace Glimmet

namespace Glimmet::Pexo {

GLIMMET_ENUM(IndexProblems, Other, ObjectTooHidden, MultipleSimilarObjectsInImage, ObjectNearHintButton,
             ObjectTooCloseToEdge, ObjectHasColorSimilarity, ObjectCharacteristicNotVisible, ObjectsTooCloseToEachOther,
             ObjectCausesChurn, ColliderProblem, CircleInWrongPlace, CirclesTooCloseTogether, ObjectsTooSmall,
             SensitiveContentPresent, LowImageQuality);

/// One difference with a problem, on the level-testing form.
class ProblematicIndex : public Component {
 public:
  Ref<Dropdown> indexDropdown;
  Ref<Dropdown> problemDropdown;
  Ref<TextField> otherProblemInputField;
  /// The picture of the chosen difference on the level's original copy; empty when the level has no such difference.
  Ref<Image> itemImage;

  std::string IndexText() const;
  void ShowItem(int index);
  /// The reason's words, or the free text for Other.
  std::string ProblemText() const;
};

/// The form on which testers judge the level on screen: name, score, comment and the differences with a problem.
/// Sending it takes a screenshot with rings around those differences and the form beside them, keeps it in the admin
/// folder, and posts both to the testers' feedback server (`feedback.url`). It closes when the level ends.
class LevelTestingPanel : public Component {
 public:
  static inline Ref<LevelTestingPanel> Instance;
  static constexpr std::string_view kUploadPath = "/upload";

  static LevelTestingPanel& Build(Node& parent);

  /// "Object Too Hidden ": each word of the name followed by one blank.
  static std::string ProblemName(IndexProblems problem);
  /// A piece of a file name: path separators, quotes and control characters become "_".
  static std::string SafeFilePart(std::string_view text);
  /// The decimal texts from min to max; none when max is below min.
  static void PopulateDropdown(Dropdown& dropdown, int min, int max);
  /// The form as the server reads it, with the level id as it is.
  std::string FormJson() const;
  std::string ScreenshotName(std::string_view localTime) const;

  void OpenPanel();
  void ClosePanel();
  bool IsOpen() const;
  void AddIndex();
  void RemoveIndex();
  void SentTestingForm();

  std::string gameName = "Glimmet";
  Ref<Node> panel;
  Ref<Button> sentButton;
  Ref<Label> levelOrderText;
  Ref<Label> levelIdText;
  Ref<Label> gameModeText;
  Ref<Dropdown> testerDropdown;
  Ref<Dropdown> levelScoreDropdown;
  Ref<TextField> levelCommentInputField;
  Ref<Node> indexParent;
  std::vector<Ref<ProblematicIndex>> problematicIndexes;
  /// Draws the report's picture: a copy of the level and the form beside it, on a stage of their own.
  Ref<Camera> ssCamera;
  /// The form as the screenshot shows it, beside the level.
  Ref<Label> ssLevelOrderText;
  Ref<Label> ssLevelIdText;
  Ref<Label> ssGameModeText;
  Ref<Label> ssLevelListText;
  Ref<Label> ssTester;
  Ref<Label> ssProblematicIndexes;
  Ref<Label> ssLevelScore;
  Ref<Label> ssLevelComment;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StatusChanged(GameStatus status);
  Routine Send();
  void BuildScreenshotStage();
  Ref<Node> CopyActiveLevel(Node& stage) const;
  void MarkProblems(Node& copy, Node& marks) const;
  std::string LevelId() const;

  Ref<Node> ssForm;
  int testerIndex = 0;
  bool sending = false;
  /// The floating admin button stays out of the way while the form is open, as it would cover the form's buttons.
  bool adminButtonWasShown = false;
};

}  // namespace Glimmet::Pexo
