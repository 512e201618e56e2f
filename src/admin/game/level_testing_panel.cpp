/*
 * Lets a tester rate the running level, list its faulty differences and send the result as JSON
 * with a picture. OnCreate builds the form and a hidden screenshot stage once; OpenPanel fills the
 * labels from the running game and clears the problem rows. SentTestingForm locks the form and
 * starts Send, which reads the form, renders a marked copy of the level on the stage, writes the
 * picture to disk and posts both. The form closes before the server's answer is awaited, and it
 * also closes when the level ends or the menu comes.
 */
#include "admin/game/level_testing_panel.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "admin/panel/admin_kit.h"
#include "engine/base/engine_log.h"
#include "engine/base/strings/digest.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"
#include "engine/base/time/date_time.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/ring_renderer.h"
#include "engine/render/screen.h"
#include "engine/routine/wait.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/startup/super_user.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/play/answer_circle.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/logger.h"
#include "game/core/system/strings.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/levels/model/difference.h"

namespace Glimmet::Pexo {
namespace {

namespace fs = std::filesystem;
using Vorn::Ostrel::Admin::AddAdminButton;
using Vorn::Ostrel::Admin::AddAdminButtonInRow;
using Vorn::Ostrel::Admin::AddAdminButtonRow;
using Vorn::Ostrel::Admin::AddAdminColumn;
using Vorn::Ostrel::Admin::AddAdminField;
using Vorn::Ostrel::Admin::AddAdminTextField;
using Vorn::Ostrel::Admin::AddAdminTitle;
using Vorn::Ostrel::Admin::AdminColors;
using Vorn::Ostrel::Admin::kAdminRowHeight;

/// The testers who judge levels; invented for the stand-in team.
const std::vector<std::string> kTesters = {"Ayla Demir", "Bora Kaya", "Cem Yıldız", "Derya Şahin", "Elif Öztürk"};
// The score dropdown offers the whole numbers from 1 to this one.
constexpr int kHighestScore = 5;
/// World units, before the difference's own ring scale, as a found difference's ring has it.
constexpr float kRingRadius = 1;
constexpr float kRingThickness = 0.12f;
/// Over the level's sprites, which take 0 to 49, and its effects.
constexpr int kProblemRingOrder = 120;
// Above the problem rings' 120, so the note and the index numbers are drawn over the rings.
constexpr int kFormOrder = 130;
/// Canvas units: the index stands beside its ring, up and to the right.
constexpr Vec2 kIndexOffset{70, 70};
// Side of the square box that holds an index number.
constexpr float kIndexSide = 140;
/// No camera of the game looks there.
constexpr Vec3 kStagePlace{20000, 0, 0};
// Timeout of the post. The form is already closed by then, so the tester does not sit through it.
constexpr double kRequestSeconds = 30;
constexpr TextFormat kDropdownFormat{.size = 30, .minSize = 14, .wrap = false};
constexpr Color kRingColor = Color::Hex(0xFF5A70);

// Gives an empty string when the value points at no option, as in the index dropdown of a level
// without differences. Callers can therefore put the result into the report without a check of
// their own.
std::string Chosen(const Dropdown& dropdown) {
  const std::vector<std::string>& options = dropdown.Options();
  const int index = dropdown.Value();
  return index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
}

// The place has no size of its own: the layout element gives the row height and an equal flexible
// share of the row's width.
Dropdown& AddFormDropdown(Node& parent, std::string name) {
  Dropdown& dropdown = AddDropdown(parent, std::move(name), Place::TopLeft({0, 0}, {0, 0}), kDropdownFormat,
                                   AdminColors::Text, AdminColors::Row);
  dropdown.GetNode().Add<LayoutElement>(LayoutWishes{.height = kAdminRowHeight, .flexible = 1});
  return dropdown;
}

// Builds the two parts, the JSON as "data" and the picture as "screenshot". Each part opens with
// two dashes and the boundary, and the last boundary also ends with two; the request's header
// names the boundary without them. The file name stands between quotes, so it must hold no quote
// or line break, which SafeFilePart sees to. The picture's raw bytes go in as they are, zero bytes
// included.
std::string MultipartBody(std::string_view boundary, const std::string& json, const std::string& fileName,
                          const std::string& png) {
  return fmt::format(
      "--{0}\r\nContent-Disposition: form-data; name=\"data\"\r\nContent-Type: application/json; charset=utf-8\r\n\r\n"
      "{1}\r\n--{0}\r\nContent-Disposition: form-data; name=\"screenshot\"; filename=\"{2}\"\r\n"
      "Content-Type: image/png\r\n\r\n{3}\r\n--{0}--\r\n",
      boundary, json, fileName, png);
}

}  // namespace

// The options run from 0, so the text equals the dropdown's value: the third option reads "2". It
// is empty when the level has no differences.
std::string ProblematicIndex::IndexText() const {
  return Chosen(*indexDropdown);
}

// Shows the original picture's sprite for the chosen difference. An index out of range, a missing
// manager or a difference without a sprite leaves the image fully transparent, so no blank square
// stands in the row.
void ProblematicIndex::ShowItem(int index) {
  if (!itemImage) return;
  const GameplayManager* gameplay = GameplayManager::Instance.Get();
  const bool exists = gameplay && index >= 0 && index < gameplay->GetDifferenceCount();
  const Ref<Difference> difference = exists ? gameplay->GetDifference(index, true) : Ref<Difference>{};
  itemImage->SetSprite(difference ? difference->GetSprite() : Sprite{});
  itemImage->SetAlpha(itemImage->GetSprite() ? 1 : 0);
}

// For Other the tester's own words replace the option's text. The comparison works because the
// options are listed in the order of the enum, so an option's position is its enum value.
std::string ProblematicIndex::ProblemText() const {
  return problemDropdown->Value() == static_cast<int>(IndexProblems::Other) ? otherProblemInputField->Text()
                                                                            : Chosen(*problemDropdown);
}

// Puts a space before each capital except the first: LowImageQuality becomes "Low Image Quality ".
// The result ends with a space, which no caller here trims. The cast is needed because
// std::isupper is undefined for negative char values.
std::string LevelTestingPanel::ProblemName(IndexProblems problem) {
  const std::string name = EnumName(problem);
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) words += ' ';
    words += name[i];
  }
  return words + ' ';
}

// Replaces path separators, quotes and control characters with an underscore, so A/B"C becomes
// A_B_C. A separator would otherwise point into another folder, and a quote would end the file
// name early in the multipart header. Bytes from 0x80 up are kept, which leaves UTF-8 letters such
// as ş whole.
std::string LevelTestingPanel::SafeFilePart(std::string_view text) {
  std::string safe;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    const bool unsafe =
        character == '/' || character == '\\' || character == '"' || character == '\'' || byte < 0x20 || byte == 0x7F;
    safe += unsafe ? '_' : character;
  }
  return safe;
}

LevelTestingPanel& LevelTestingPanel::Build(Node& parent) {
  Node& root = AddRect(parent, "LevelTestingPanel");
  return root.Add<LevelTestingPanel>();
}

void LevelTestingPanel::OnCreate() {
  Instance = this;
  // The button listeners hold this Ref and test it, so a click after the panel is gone does
  // nothing.
  const Ref<LevelTestingPanel> self = GetNode().Get<LevelTestingPanel>();
  panel = AddImage(GetNode(), "Form", Place::Stretch(Insets::Symmetric(30, 160)), AdminColors::Back).GetNode();
  CatchTouches(*panel);
  Node& column = AddAdminColumn(*panel);
  AddAdminTitle(column, "Level test");
  levelOrderText = Vorn::Ostrel::Admin::AddAdminTitle(column, "");
  levelIdText = AddAdminTitle(column, "");
  gameModeText = AddAdminTitle(column, "");
  Node& choices = AddAdminButtonRow(column, "Choices");
  testerDropdown = AddFormDropdown(choices, "LevelTest.Tester");
  testerDropdown->SetOptions(kTesters);
  levelScoreDropdown = AddFormDropdown(choices, "LevelTest.Score");
  levelCommentInputField = AddAdminField(column, "LevelTest.Comment", "Comment");
  // AddIndex puts its rows in here, so the list grows between the comment field and the buttons
  // below.
  indexParent = AddRect(column, "Problems", Place::TopLeft({0, 0}, {0, 0}));
  indexParent->Add<VerticalLayout>(LinearOptions{.spacing = 8, .alignment = Alignment::Top, .stretch = true});
  Node& rows = AddAdminButtonRow(column, "RowButtons");
  AddAdminButtonInRow(rows, "LevelTest.AddIndex", "+ difference", [self] {
    if (self) self->AddIndex();
  });
  AddAdminButtonInRow(rows, "LevelTest.RemoveIndex", "- difference", [self] {
    if (self) self->RemoveIndex();
  });
  Node& actions = AddAdminButtonRow(column, "Actions");
  sentButton = AddAdminButtonInRow(
      actions, "LevelTest.Send", "Send",
      [self] {
        if (self) self->SentTestingForm();
      },
      AdminColors::Good);
  AddAdminButtonInRow(
      actions, "LevelTest.Close", "Close",
      [self] {
        if (self) self->ClosePanel();
      },
      AdminColors::Danger);
  // Only the form is hidden. The component sits on the parent node, which stays as it is, so
  // status changes still reach it while the form is closed.
  panel->SetActive(false);
  BuildScreenshotStage();
}

/// Far from every view; its camera draws only while a report is taken.
void LevelTestingPanel::BuildScreenshotStage() {
  Node& stage = Node::Create("LevelTestingStage");
  // The stage is built once and its labels are kept in members, so it has to outlive a change of
  // scene.
  stage.KeepAcrossScenes();
  stage.SetPosition(kStagePlace);
  // Send reaches the stage as the parent of this node, so the camera must stay a direct child of
  // it.
  Node& cameraNode = stage.AddChild("Camera");
  ssCamera = cameraNode.Add<Camera>();
  ssCamera->SetOffScreen(true);
  Canvas& canvas = AddCanvas(stage, "Form", kFormOrder);
  // Tied to the screenshot camera, the canvas fits itself to that camera's view; MarkProblems
  // relies on this when it turns world points into canvas points.
  canvas.SetCamera(ssCamera);
  ssForm = canvas.GetNode();
  Node& note = AddImage(*ssForm, "Note", Place::BottomBand(20, 380, 30), AdminColors::Back.WithAlpha(0.85f)).GetNode();
  note.Add<VerticalLayout>(
      LinearOptions{.spacing = 4, .padding = Insets::All(16), .alignment = Alignment::TopLeft, .stretch = true});
  const auto line = [&](std::string name) {
    return Ref<Label>(AddLabel(note, std::move(name), Place::TopLeft({0, 0}, {0, 0}), "",
                               {.size = 28, .minSize = 14, .alignment = Alignment::Left}));
  };
  ssLevelOrderText = line("LevelOrder");
  ssLevelIdText = line("LevelId");
  ssGameModeText = line("GameMode");
  ssTester = line("Tester");
  ssLevelScore = line("LevelScore");
  ssLevelComment = line("LevelComment");
  ssLevelListText = line("LevelList");
  ssProblematicIndexes = line("ProblematicIndexes");
  // Camera and stage are switched off separately because Send turns them on at different moments:
  // the stage first, for the layout, and the camera once the copy and its marks are in place.
  cameraNode.SetActive(false);
  stage.SetActive(false);
}

void LevelTestingPanel::OnEnable() {
  Actions::OnGameStatusChanged.Add(Bind<&LevelTestingPanel::StatusChanged>(this));
}

void LevelTestingPanel::OnDisable() {
  Actions::OnGameStatusChanged.Remove(Bind<&LevelTestingPanel::StatusChanged>(this));
}

// The form describes the level on screen, so it closes when that level is won or left. ClosePanel
// accepts an already closed form, so no check is needed here.
void LevelTestingPanel::StatusChanged(GameStatus status) {
  if (status == GameStatus::MainMenu || status == GameStatus::LevelSuccess) ClosePanel();
}

bool LevelTestingPanel::IsOpen() const {
  return panel->IsActiveSelf();
}

// Takes the level's texts once, at opening; the report later reads them back from these labels.
// Outside a running level it only logs an error.
void LevelTestingPanel::OpenPanel() {
  if (!GameManager::Instance || !GameManager::IsPlaying() || !LevelListMechanism::Instance) {
    EngineLog::Error("You are not in a level");
    return;
  }
  LevelListMechanism& lists = *LevelListMechanism::Instance;
  const bool exploring = lists.IsExploring();
  levelIdText->SetText("Level Id: " + lists.GetLevelID(GameMode::Regular, lists.GetListMode(0), 0));
  levelOrderText->SetText(
      fmt::format("Level Order: {}", exploring ? UserData::ExplorerLevel() : UserData::RegularLevel()));
  gameModeText->SetText(exploring ? "Game Mode: Explorer" : "Game Mode: Regular");
  // The listener is taken off before the last tester is put back and added again afterwards. This
  // way the restore does not call it, and repeated openings do not pile up listeners.
  testerDropdown->OnValueChanged.Clear();
  testerDropdown->SetValue(testerIndex);
  testerDropdown->OnValueChanged.Add(Listener<int>([self = GetNode().Get<LevelTestingPanel>()](int index) {
    if (self) self->testerIndex = index;
  }));
  PopulateDropdown(*levelScoreDropdown, 1, kHighestScore);
  while (!problematicIndexes.empty()) RemoveIndex();
  // Lifts the lock that SentTestingForm set, so each opening allows one report.
  sentButton->SetInteractable(true);
  sending = false;
  // Only a closed form records the admin button's state. On a second opening in a row the button
  // is already hidden, and recording that would keep ClosePanel from bringing it back.
  if (!panel->IsActiveSelf()) {
    Node& adminButton = Vorn::Ostrel::Core::Internal::UIElements::AdminPanelButton();
    adminButtonWasShown = adminButton.IsActiveSelf();
    adminButton.SetActive(false);
  }
  panel->SetActive(true);
}

// Brings the admin button back only if this form hid it and the super user is still active. The
// flag is then cleared, so a second close changes nothing.
void LevelTestingPanel::ClosePanel() {
  if (panel->IsActiveSelf() && adminButtonWasShown && Vorn::Ostrel::Admin::SuperUser::IsActive()) {
    Vorn::Ostrel::Core::Internal::UIElements::AdminPanelButton().SetActive(true);
  }
  adminButtonWasShown = false;
  panel->SetActive(false);
}

// Appends one row with an index, its sprite, a reason and a free text field. Row names count from
// 1, so the first row holds LevelTest.Index#1 and LevelTest.Problem#1.
void LevelTestingPanel::AddIndex() {
  const int count = GameplayManager::Instance ? GameplayManager::Instance->GetDifferenceCount() : 0;
  Node& row = AddAdminButtonRow(*indexParent, "Problem");
  ProblematicIndex& problem = row.Add<ProblematicIndex>();
  problem.indexDropdown = AddFormDropdown(row, fmt::format("LevelTest.Index#{}", problematicIndexes.size() + 1));
  // Ten differences give the options 0 to 9; without any, the range 0 to -1 leaves the dropdown
  // empty.
  PopulateDropdown(*problem.indexDropdown, 0, count - 1);
  problem.itemImage = AddImage(row, "LevelTest.Item", Place::TopLeft({0, 0}, {0, 0}), Sprite{});
  problem.itemImage->SetPreserveAspect(true);
  problem.itemImage->GetNode().Add<LayoutElement>(LayoutWishes{.width = kAdminRowHeight, .height = kAdminRowHeight});
  problem.ShowItem(0);
  problem.indexDropdown->OnValueChanged.Add(Listener<int>([self = row.Get<ProblematicIndex>()](int value) {
    if (self) self->ShowItem(value);
  }));
  problem.problemDropdown = AddFormDropdown(row, fmt::format("LevelTest.Problem#{}", problematicIndexes.size() + 1));
  std::vector<std::string> reasons;
  // The loop takes LowImageQuality for the last reason and counts up from 0 without gaps. A reason
  // placed after it in the enum would be missing from the list until this bound is moved.
  for (int value = 0; value <= static_cast<int>(IndexProblems::LowImageQuality); ++value) {
    reasons.push_back(ProblemName(static_cast<IndexProblems>(value)));
  }
  problem.problemDropdown->SetOptions(reasons);
  problem.otherProblemInputField = AddAdminTextField(row, "LevelTest.Other", Place::TopLeft({0, 0}, {0, 0}),
                                                     TextField::ContentType::Standard, AdminColors::Row);
  problem.otherProblemInputField->GetNode().Add<LayoutElement>(LayoutWishes{.height = kAdminRowHeight, .flexible = 1});
  // The free text field belongs to Other alone. Choosing another reason hides and empties it, so
  // old words do not come back when Other is picked again.
  problem.problemDropdown->OnValueChanged.Add(Listener<int>([field = problem.otherProblemInputField](int value) {
    if (!field) return;
    const bool other = value == static_cast<int>(IndexProblems::Other);
    field->GetNode().SetActive(other);
    if (!other) field->SetText("");
  }));
  problematicIndexes.emplace_back(problem);
}

// Takes the newest row off and does nothing on an empty list. The Ref is tested because the row's
// node may already be gone; the entry is dropped either way, which lets OpenPanel loop until the
// list is empty.
void LevelTestingPanel::RemoveIndex() {
  if (problematicIndexes.empty()) return;
  if (problematicIndexes.back()) problematicIndexes.back()->GetNode().Destroy();
  problematicIndexes.pop_back();
}

// Cuts the prefix off the label, so "Level Id: 42" gives "42". OpenPanel must have filled the
// label before: substr throws on a text shorter than the prefix, and the label starts out empty.
std::string LevelTestingPanel::LevelId() const {
  return Trim(std::string_view(levelIdText->Text()).substr(std::string_view("Level Id: ").size()));
}

// Collects the report from what the form shows, with all values as text. The ordered JSON type
// keeps the keys in the order written here.
std::string LevelTestingPanel::FormJson() const {
  // Cuts a label's caption off when it is there and otherwise takes the whole text, so "Game Mode:
  // Explorer" gives "Explorer".
  const auto after = [](const Label& label, std::string_view prefix) {
    const std::string& text = label.Text();
    return Trim(text.starts_with(prefix) ? std::string_view(text).substr(prefix.size()) : std::string_view(text));
  };
  // Made as an array from the start, so a report without rows carries [] and not null.
  nlohmann::ordered_json details = nlohmann::ordered_json::array();
  for (const Ref<ProblematicIndex>& row : problematicIndexes) {
    if (row) details.push_back({{"indexNumber", row->IndexText()}, {"problem", row->ProblemText()}});
  }
  const nlohmann::ordered_json form = {{"gameName", gameName},
                                       {"levelOrder", after(*levelOrderText, "Level Order: ")},
                                       {"levelId", after(*levelIdText, "Level Id: ")},
                                       {"gameMode", after(*gameModeText, "Game Mode: ")},
                                       {"levelList", LevelListMechanism::LevelListName()},
                                       {"tester", Chosen(*testerDropdown)},
                                       {"levelScore", Chosen(*levelScoreDropdown)},
                                       {"levelComment", levelCommentInputField->Text()},
                                       {"problematicIndexesDetails", details},
                                       {"levelStatus", "To Do"}};
  // Written without line breaks and with non-ASCII letters unescaped. Invalid UTF-8, which a typed
  // comment could hold, is replaced; the default handler would throw.
  return form.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Joins game, level, tester, indexes and time with underscores. Rows for 0 and 3 give the part
// 0_3; without rows two underscores stand side by side. The whole name is cleaned at the end,
// since the level id and the tester's name are free text.
std::string LevelTestingPanel::ScreenshotName(std::string_view localTime) const {
  std::string indexes;
  for (const Ref<ProblematicIndex>& row : problematicIndexes) {
    if (!row) continue;
    if (!indexes.empty()) indexes += '_';
    indexes += row->IndexText();
  }
  return SafeFilePart(
      fmt::format("{}_{}_{}_{}_{}.png", gameName, LevelId(), Chosen(*testerDropdown), indexes, localTime));
}

// The flag stops a second report even if a click gets past the disabled button. Both stay locked
// after sending, until OpenPanel resets them.
void LevelTestingPanel::SentTestingForm() {
  if (sending) return;
  sending = true;
  sentButton->SetInteractable(false);
  StartRoutine(Send());
}

/// Marks the named differences and writes the form beside the level, takes the screen, keeps it, and posts both.
void LevelTestingPanel::PopulateDropdown(Dropdown& dropdown, int min, int max) {
  std::vector<std::string> texts;
  for (int value = min; value <= max; ++value) texts.push_back(std::to_string(value));
  dropdown.SetOptions(std::move(texts));
}

/// The level on screen, both pictures, as the screenshot camera sees it: framed as the main camera frames the live one,
/// without its rings and the in-game bar's outlines.
Ref<Node> LevelTestingPanel::CopyActiveLevel(Node& stage) const {
  const Ref<Node> live = GameplayManager::GetActiveLevelObject();
  const Ref<Camera> main = Camera::Main();
  // Without a level or a main camera there is no copy. Send then still reports, with a picture of
  // the note alone.
  if (!live || !main) return nullptr;
  Node& copy = live->Copy(stage);
  // Keeps the level's offset from its camera: with the main camera at x 0 and the level at x 2,
  // the copy stands at 20002 before a camera at 20000.
  copy.SetPosition(ssCamera->GetNode().Position() + (live->Position() - main->GetNode().Position()));
  for (const Ref<AnswerCircle>& ring : copy.GetAllInChildren<AnswerCircle>()) ring->GetNode().SetActive(false);
  for (const Ref<LineRenderer>& line : copy.GetAllInChildren<LineRenderer>()) line->GetNode().SetActive(false);
  return copy;
}

/// Rings around each named difference on both copies, with the row's index beside the form.
void LevelTestingPanel::MarkProblems(Node& copy, Node& marks) const {
  const Ref<Node> live = GameplayManager::GetActiveLevelObject();
  if (!GameplayManager::Instance || !live) return;
  GameplayManager& play = *GameplayManager::Instance;
  for (const Ref<ProblematicIndex>& row : problematicIndexes) {
    if (!row) continue;
    // The dropdown's value serves directly as the difference's index, since its options start at
    // 0. An empty dropdown or a level that has changed can put it out of range, and such a row
    // gets no ring.
    const int index = row->indexDropdown->Value();
    if (index < 0 || index >= play.GetDifferenceCount()) continue;
    for (const bool original : {true, false}) {
      const Ref<Difference> difference = play.GetDifference(index, original);
      if (!difference) continue;
      const Vec3 onLive = GameplayManager::GetCirclePos(*difference, play.GetLevel(original));
      // Only the position is shifted: a point 3 units right of the live level's origin lands 3
      // units right of the copy's.
      const Vec3 onCopy = copy.Position() + (onLive - live->Position());
      Node& ring = copy.AddChild("ProblemRing");
      ring.SetPosition({onCopy.x, onCopy.y, 0});
      // A zero x scale is taken as not set and replaced by 1, as it would flatten the ring to
      // nothing.
      const Vec2 scale = difference->circleScale.x == 0 ? Vec2(1) : difference->circleScale;
      ring.SetLocalScale({scale.x, scale.y, 0});
      ring.Add<RingRenderer>(RingStyle{.radius = kRingRadius,
                                       .ringThickness = kRingThickness,
                                       .outlineThickness = 0,
                                       .ringColor = kRingColor,
                                       .outlineColor = Color::Clear()})
          .SetSortingOrder(kProblemRingOrder);
      // The ring lives in the world but its number on the canvas, so the point is converted first.
      // A ring at (100, -50) on the canvas gets its number centred at (170, 20).
      const Vec3 at = marks.InverseTransformPoint(onCopy);
      AddLabel(marks, "Index", Place::Center(Vec2(at.x, at.y) + kIndexOffset, Vec2(kIndexSide)), row->IndexText(),
               {.size = 56, .minSize = 28}, kRingColor);
    }
  }
}

// Reads the form, stages and captures the picture, stores it, posts the report and clears the
// stage. Form values are taken before the first wait, because the form can be closed or changed
// while the routine is suspended.
Routine LevelTestingPanel::Send() {
  const std::string json = FormJson();
  const std::string fileName = ScreenshotName(DateTime::Now().ToString("yyyyMMdd_HHmmss"));
  std::string problems;
  for (const Ref<ProblematicIndex>& row : problematicIndexes) {
    if (!row) continue;
    if (!problems.empty()) problems += ", ";
    problems += row->IndexText() + ": " + row->ProblemText();
  }
  ssLevelOrderText->SetText(levelOrderText->Text());
  ssLevelIdText->SetText(levelIdText->Text());
  ssGameModeText->SetText(gameModeText->Text());
  ssTester->SetText("Tester: " + Chosen(*testerDropdown));
  ssLevelScore->SetText("Level Score: " + Chosen(*levelScoreDropdown));
  ssLevelComment->SetText("Level Comment: " + levelCommentInputField->Text());
  ssLevelListText->SetText("Level List: " + LevelListMechanism::LevelListName());
  ssProblematicIndexes->SetText("Problematic Indexes: " + problems);

  // The form's canvas fits itself to the camera as the stage comes on, so the camera frames as the main one first.
  if (const Ref<Camera> main = Camera::Main()) {
    ssCamera->SetOrthographicSize(main->OrthographicSize());
    ssCamera->SetBackgroundColor(main->BackgroundColor());
  }
  Node& stage = *ssCamera->GetNode().Parent();
  stage.SetActive(true);
  // Lays the canvases out now that the stage is on, so that MarkProblems converts its points with
  // the fitted canvas.
  Canvas::UpdateAll();
  const Ref<Node> copy = CopyActiveLevel(stage);
  Node& marks = AddRect(*ssForm, "Marks");
  if (copy) MarkProblems(*copy, marks);
  ssCamera->GetNode().SetActive(true);
  // Gives the new copy, marks and texts one frame of updates before the capture.
  co_await NextFrame();

  const fs::path path = fs::path(Strings::LocalPaths::adminPath()) / fileName;
  // Captured at the screen's own size, so the picture has the proportions the tester saw.
  const std::string png = ssCamera->Capture(Screen::Width(), Screen::Height()).EncodePng();
  // The report goes to the server also when its local copy cannot be kept.
  if (Files::Write(path, png)) {
    Logger::Log("SS Path: " + path.string(), LogTopic::INFO);
  } else {
    EngineLog::Error("Cannot write " + path.string());
  }

  // 8 characters and 24 hex digits make 32, well inside the 70 that a multipart boundary may have.
  // Being cut from the JSON's hash, it is the same for the same form.
  const std::string boundary = "glimmet-" + Sha256Hex(json).substr(0, 24);
  const Task<HttpResponse> posted =
      Http::Send({.url = TrimEnd(Settings::Text("feedback.url"), "/") + std::string(kUploadPath),
                  .method = "POST",
                  .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                  .body = MultipartBody(boundary, json, fileName, png),
                  .timeoutSeconds = kRequestSeconds});
  // The body already holds its own bytes of the picture, so the stage can be cleared before the
  // answer comes. The copy may be null; the marks node is made on each run and has to go each
  // time, or old numbers would show in the next picture.
  if (copy) copy->Destroy();
  marks.Destroy();
  ssCamera->GetNode().SetActive(false);
  stage.SetActive(false);
  ClosePanel();
  // After this wait only the local task is used and no member, so a form opened again in the
  // meantime is not disturbed.
  co_await posted;
  // Three outcomes are told apart: the request itself failed, the server accepted the report, or
  // it answered with a refusal. For a refusal the status number is logged when the response has no
  // error text.
  if (!posted.Succeeded()) {
    EngineLog::Error("Veri gönderilemedi: " + posted.Error());
  } else if (const HttpResponse& response = posted.Result(); response.Succeeded()) {
    EngineLog::Info("Veri başarıyla gönderildi.");
  } else {
    EngineLog::Error("Veri gönderilemedi: " +
                     (response.error.empty() ? std::to_string(response.status) : response.error));
  }
}

}  // namespace Glimmet::Pexo
