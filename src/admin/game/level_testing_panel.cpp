#include "admin/game/level_testing_panel.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "admin/panel/admin_kit.h"
#include "engine/base/engine_log.h"
#include "engine/base/strings/digest.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/settings.h"
#include "engine/base/time/date_time.h"
#include "engine/net/http.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprites.h"
#include "engine/routine/wait.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui_builder.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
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
constexpr int kHighestScore = 5;
constexpr float kRingSide = 120;
constexpr double kRequestSeconds = 30;
constexpr TextFormat kDropdownFormat{.size = 30, .minSize = 14, .wrap = false};
constexpr Color kRingColor = Color::Hex(0xFF5A70);

std::string Chosen(const Dropdown& dropdown) {
  const std::vector<std::string>& options = dropdown.Options();
  const int index = dropdown.Value();
  return index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
}

Dropdown& AddFormDropdown(Node& parent, std::string name) {
  Dropdown& dropdown = AddDropdown(parent, std::move(name), Place::TopLeft({0, 0}, {0, 0}), kDropdownFormat,
                                   AdminColors::Text, AdminColors::Row);
  dropdown.GetNode().Add<LayoutElement>(LayoutWishes{.height = kAdminRowHeight, .flexible = 1});
  return dropdown;
}

std::string MultipartBody(std::string_view boundary, const std::string& json, const std::string& fileName,
                          const std::string& png) {
  return fmt::format(
      "--{0}\r\nContent-Disposition: form-data; name=\"data\"\r\nContent-Type: application/json; charset=utf-8\r\n\r\n"
      "{1}\r\n--{0}\r\nContent-Disposition: form-data; name=\"screenshot\"; filename=\"{2}\"\r\n"
      "Content-Type: image/png\r\n\r\n{3}\r\n--{0}--\r\n",
      boundary, json, fileName, png);
}

void WriteFileWhole(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("Cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
}

}  // namespace

std::string ProblematicIndex::IndexText() const {
  return Chosen(*indexDropdown);
}

void ProblematicIndex::ShowItem(int index) {
  if (!itemImage) return;
  const GameplayManager* gameplay = GameplayManager::Instance.Get();
  const bool exists = gameplay && index >= 0 && index < gameplay->GetDifferenceCount();
  const Ref<Difference> difference = exists ? gameplay->GetDifference(index, true) : Ref<Difference>{};
  itemImage->SetSprite(difference ? difference->GetSprite() : Sprite{});
  itemImage->SetAlpha(itemImage->GetSprite() ? 1 : 0);
}

std::string ProblematicIndex::ProblemText() const {
  return problemDropdown->Value() == static_cast<int>(IndexProblems::Other) ? otherProblemInputField->Text()
                                                                            : Chosen(*problemDropdown);
}

std::string LevelTestingPanel::ProblemName(IndexProblems problem) {
  const std::string name = EnumName(problem);
  std::string words;
  for (size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) words += ' ';
    words += name[i];
  }
  return words + ' ';
}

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
  panel->SetActive(false);
}

void LevelTestingPanel::OnEnable() {
  Actions::OnGameStatusChanged.Add(Bind<&LevelTestingPanel::StatusChanged>(this));
}

void LevelTestingPanel::OnDisable() {
  Actions::OnGameStatusChanged.Remove(Bind<&LevelTestingPanel::StatusChanged>(this));
}

void LevelTestingPanel::StatusChanged(GameStatus status) {
  if (status == GameStatus::MainMenu || status == GameStatus::LevelSuccess) ClosePanel();
}

bool LevelTestingPanel::IsOpen() const {
  return panel->IsActiveSelf();
}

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
  testerDropdown->OnValueChanged.Clear();
  testerDropdown->SetValue(testerIndex);
  testerDropdown->OnValueChanged.Add(Listener<int>([self = GetNode().Get<LevelTestingPanel>()](int index) {
    if (self) self->testerIndex = index;
  }));
  PopulateDropdown(*levelScoreDropdown, 1, kHighestScore);
  while (!problematicIndexes.empty()) RemoveIndex();
  sentButton->SetInteractable(true);
  sending = false;
  panel->SetActive(true);
}

void LevelTestingPanel::ClosePanel() {
  panel->SetActive(false);
}

void LevelTestingPanel::AddIndex() {
  const int count = GameplayManager::Instance ? GameplayManager::Instance->GetDifferenceCount() : 0;
  Node& row = AddAdminButtonRow(*indexParent, "Problem");
  ProblematicIndex& problem = row.Add<ProblematicIndex>();
  problem.indexDropdown = AddFormDropdown(row, fmt::format("LevelTest.Index#{}", problematicIndexes.size() + 1));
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
  for (int value = 0; value <= static_cast<int>(IndexProblems::LowImageQuality); ++value) {
    reasons.push_back(ProblemName(static_cast<IndexProblems>(value)));
  }
  problem.problemDropdown->SetOptions(reasons);
  problem.otherProblemInputField = AddAdminTextField(row, "LevelTest.Other", Place::TopLeft({0, 0}, {0, 0}),
                                                     TextField::ContentType::Standard, AdminColors::Row);
  problem.otherProblemInputField->GetNode().Add<LayoutElement>(LayoutWishes{.height = kAdminRowHeight, .flexible = 1});
  problem.problemDropdown->OnValueChanged.Add(Listener<int>([field = problem.otherProblemInputField](int value) {
    if (!field) return;
    const bool other = value == static_cast<int>(IndexProblems::Other);
    field->GetNode().SetActive(other);
    if (!other) field->SetText("");
  }));
  problematicIndexes.emplace_back(problem);
}

void LevelTestingPanel::RemoveIndex() {
  if (problematicIndexes.empty()) return;
  if (problematicIndexes.back()) problematicIndexes.back()->GetNode().Destroy();
  problematicIndexes.pop_back();
}

std::string LevelTestingPanel::LevelId() const {
  return Trim(std::string_view(levelIdText->Text()).substr(std::string_view("Level Id: ").size()));
}

std::string LevelTestingPanel::FormJson() const {
  const auto after = [](const Label& label, std::string_view prefix) {
    const std::string& text = label.Text();
    return Trim(text.starts_with(prefix) ? std::string_view(text).substr(prefix.size()) : std::string_view(text));
  };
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
  return form.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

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

Routine LevelTestingPanel::Send() {
  const std::string json = FormJson();
  const std::string fileName = ScreenshotName(DateTime::Now().ToString("yyyyMMdd_HHmmss"));
  std::string problems;
  Node& marks = AddRect(GetNode(), "ScreenshotMarks");
  const RectTransform& area = marks.Require<RectTransform>();
  const Camera* camera = Camera::Main().Get();
  bool first = true;
  for (const Ref<ProblematicIndex>& row : problematicIndexes) {
    if (!row) continue;
    if (!first) problems += ", ";
    first = false;
    problems += row->IndexText() + ": " + row->ProblemText();
    const int index = row->indexDropdown->Value();
    if (!GameplayManager::Instance || !camera || index < 0 ||
        index >= GameplayManager::Instance->GetDifferenceCount()) {
      continue;
    }
    for (const bool original : {true, false}) {
      const Ref<Difference> difference = GameplayManager::Instance->GetDifference(index, original);
      if (!difference || !difference->collider) continue;
      const Vec2 world = difference->collider->Require<PolygonCollider>().Bounds().Center();
      const Vec2 screen = Vec2(camera->WorldToScreenPoint(Vec3(world, 0)));
      Image& ring = AddImage(marks, "Ring", Place::Center(area.ScreenToLocal(screen), Vec2(kRingSide)),
                             Sprites::Get("ring"), kRingColor);
      AddLabel(ring.GetNode(), "Index", Place::Stretch(), row->IndexText(), {.size = 40}, kRingColor);
    }
  }
  Node& note = AddImage(marks, "Form", Place::BottomBand(40, 420, 30), AdminColors::Back.WithAlpha(0.85f)).GetNode();
  note.Add<VerticalLayout>(
      LinearOptions{.spacing = 4, .padding = Insets::All(16), .alignment = Alignment::TopLeft, .stretch = true});
  const auto line = [&](std::string name, std::string text) {
    return Ref<Label>(AddLabel(note, std::move(name), Place::TopLeft({0, 0}, {0, 0}), std::move(text),
                               {.size = 28, .minSize = 14, .alignment = Alignment::Left}));
  };
  ssLevelOrderText = line("LevelOrder", levelOrderText->Text());
  ssLevelIdText = line("LevelId", levelIdText->Text());
  ssGameModeText = line("GameMode", gameModeText->Text());
  ssTester = line("Tester", "Tester: " + Chosen(*testerDropdown));
  ssLevelScore = line("LevelScore", "Level Score: " + Chosen(*levelScoreDropdown));
  ssLevelComment = line("LevelComment", "Level Comment: " + levelCommentInputField->Text());
  ssLevelListText = line("LevelList", "Level List: " + LevelListMechanism::LevelListName());
  ssProblematicIndexes = line("ProblematicIndexes", "Problematic Indexes: " + problems);
  panel->SetActive(false);
  // The status overlays would sit under the form's text; the report has no use for them.
  const Ref<Node> parent = GetNode().Parent();
  const Ref<Node> overlays = parent ? parent->Find("StatusOverlays") : Ref<Node>{};
  const bool overlaysShown = overlays && overlays->IsActiveSelf();
  if (overlays) overlays->SetActive(false);
  co_await NextFrame();
  co_await EndOfFrame();

  const fs::path path = fs::path(Strings::LocalPaths::adminPath()) / fileName;
  const std::string png = camera ? camera->Capture(Screen::Width(), Screen::Height()).EncodePng() : std::string();
  marks.Destroy();
  if (overlays) overlays->SetActive(overlaysShown);
  WriteFileWhole(path, png);
  Logger::Log("SS Path: " + path.string(), LogTopic::INFO);

  const std::string boundary = "glimmet-" + Sha256Hex(json).substr(0, 24);
  const Task<HttpResponse> posted =
      Http::Send({.url = TrimEnd(Settings::Text("feedback.url"), "/") + std::string(kUploadPath),
                  .method = "POST",
                  .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
                  .body = MultipartBody(boundary, json, fileName, png),
                  .timeoutSeconds = kRequestSeconds});
  ClosePanel();
  co_await posted;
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
