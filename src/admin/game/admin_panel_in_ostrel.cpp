#include "admin/game/admin_panel_in_ostrel.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "admin/game/admin_controller.h"
#include "admin/game/admin_page_rules.h"
#include "admin/panel/admin_kit.h"
#include "engine/base/engine_log.h"
#include "engine/base/system/files.h"
#include "engine/routine/wait.h"
#include "engine/scene/application.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/ui_builder.h"
#include "game/core/actions.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/system/internet_checker.h"
#include "game/core/system/strings.h"
#include "game/levels/lists/level_list_mechanism.h"

namespace Glimmet::Pexo {
namespace {

namespace fs = std::filesystem;
using Vorn::Ostrel::Admin::AddAdminButton;
using Vorn::Ostrel::Admin::AddAdminButtonInRow;
using Vorn::Ostrel::Admin::AddAdminButtonRow;
using Vorn::Ostrel::Admin::AddAdminColumn;
using Vorn::Ostrel::Admin::AddAdminField;
using Vorn::Ostrel::Admin::AddAdminTitle;
using Vorn::Ostrel::Admin::AddAdminToggle;
using Vorn::Ostrel::Admin::AdminColors;
using Vorn::Ostrel::Admin::kAdminRowHeight;

constexpr Color turnOnColor = Color::Hex(0x3FAE6A);
constexpr Color turnOffColor = Color::Hex(0x6C4BD8);
constexpr float kColorSeconds = 0.5f;
constexpr float kInfoRowHeight = 80;
constexpr float kInfoMargin = 40;
constexpr size_t kLevelIdLength = 5;
constexpr std::string_view kBackupName = "regularList.json";

std::string Green(std::string_view value) {
  return fmt::format("<b><color=green>{}</color></b>", value);
}

/// Removes every file directly in the folder, making it when it is missing; subfolders stay.
void DeleteFilesIn(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) fs::remove(entry.path(), error);
  }
}

fs::path AdminFolder() {
  return Strings::LocalPaths::adminPath();
}

}  // namespace

Node& AdminPanelInOstrel::Build(Node& parent) {
  Node& page = AddRect(parent, "GameAdminPage", Place::Stretch());
  page.Add<AdminPanelInOstrel>();
  return page;
}

void AdminPanelInOstrel::OnCreate() {
  const Ref<AdminPanelInOstrel> self = GetNode().Get<AdminPanelInOstrel>();
  const auto on = [self](void (AdminPanelInOstrel::*action)()) {
    return [self, action] {
      if (self) ((*self).*action)();
    };
  };
  const auto onToggle = [self](Toggle& toggle, void (AdminPanelInOstrel::*action)()) {
    toggle.OnValueChanged.Add(Listener<bool>([self, action](bool) {
      if (self) ((*self).*action)();
    }));
  };
  Node& column = AddAdminColumn(GetNode());

  // The panel sits in a frame of its own inside an area of the column, with a margin all round.
  Node& infoArea = AddRect(column, "InfoArea", Place::TopLeft({0, 0}, {0, 0}));
  Node& infoFrame = AddRect(infoArea, "InfoFrame", Place::Stretch(Insets::Symmetric(0, kInfoMargin / 2)));
  Node& info = AddImage(infoFrame, "InfoPanel", Place::TopBand(0, 0), AdminColors::Row).GetNode();
  InfoPanelContent = AddLabel(info, "Content", Place::Stretch(Insets::Symmetric(20, 4)), "",
                              {.size = 42, .minSize = 30, .alignment = Alignment::Left, .lineSpacing = 1.35f});
  InfoPanelContent->SetRichText(true);
  infoArea.SetActive(false);

  AddAdminTitle(column, "Level");
  IsLevelIDToggle = AddAdminToggle(column, "Game.LevelIdToggle", "Jump by level id");
  explorerToggle = AddAdminToggle(column, "Game.ExplorerToggle", "Search the explorer list");
  explorerToggle->GetNode().SetActive(false);
  levelJumpInputField = AddAdminField(column, "Game.LevelJump", "Level number or id");
  AddAdminButton(column, "Game.Jump", "Jump to level", on(&AdminPanelInOstrel::SetLevelOnClick));
  differenceCountField =
      AddAdminField(column, "Game.DifferenceCount", "Difference count", TextField::ContentType::IntegerNumber);
  overrideToggle = AddAdminToggle(column, "Game.DifferenceOverride", "Override the difference count");
  AddAdminButton(column, "Game.Hint", "Hint +1", on(&AdminPanelInOstrel::GetHintOnClick));

  AddAdminTitle(column, "Ads and time");
  Button& hideAds = AddAdminButton(column, "Game.HideAds", "Hide Ads", on(&AdminPanelInOstrel::TurnOffAds));
  turnOnOffButtonImage = hideAds.GetNode().Require<Image>();
  timescaleInputField = AddAdminField(column, "Game.TimeScale", "Time scale");
  Node& picker = AddAdminButtonRow(column, "DatePicker");
  const auto dropdown = [&](std::string name, TimeType type) -> Dropdown& {
    Dropdown& made = AddDropdown(picker, std::move(name), Place::TopLeft({0, 0}, {0, 0}),
                                 {.size = 30, .minSize = 14, .wrap = false}, AdminColors::Text, AdminColors::Row);
    made.GetNode().Add<LayoutElement>(LayoutWishes{.flexible = type == TimeType::Month ? 2.0f : 1.0f});
    made.OnValueChanged.Add(Listener<int>([self, type](int) {
      if (self) self->DDEnable(type);
    }));
    return made;
  };
  dayDD = dropdown("Game.Day", TimeType::Day);
  monthDD = dropdown("Game.Month", TimeType::Month);
  yearDD = dropdown("Game.Year", TimeType::Year);
  hourDD = dropdown("Game.Hour", TimeType::Hour);
  minuteDD = dropdown("Game.Minute", TimeType::Minute);
  Node& dateButtons = AddAdminButtonRow(column, "DateButtons");
  AddAdminButtonInRow(dateButtons, "Game.SetDate", "Set date", on(&AdminPanelInOstrel::SetDate));
  AddAdminButtonInRow(dateButtons, "Game.ResetDate", "Now", on(&AdminPanelInOstrel::SetDefaultDD));
  overrideInputField =
      AddAdminField(column, "Game.Internet", "Internet override", TextField::ContentType::IntegerNumber);

  AddAdminTitle(column, "Switches");
  notifShorterDurationToggle = AddAdminToggle(column, "Game.NotifShorter", "Short notification delays");
  useTestLevelsToggle = AddAdminToggle(column, "Game.UseTestLevels", "Test levels");
  useS3DirectToggle = AddAdminToggle(column, "Game.UseS3Direct", "Straight from the bucket");
  useTestListToggle = AddAdminToggle(column, "Game.UseTestList", "Test level list");
  useDevListToggle = AddAdminToggle(column, "Game.UseDevList", "Development level list");
  AddAdminButton(column, "Game.InGamePanel", "In-game panel", on(&AdminPanelInOstrel::OpenInGamePanel));
  AddAdminButton(column, "Game.InGameBar", "Fold or unfold the in-game bar", [] {
    if (AdminController::Instance) AdminController::Instance->ToggleInGameBar();
  });
  AddAdminButton(column, "Game.Cancel", "Cancel overrides", on(&AdminPanelInOstrel::Cancel));
  AddAdminButton(column, "Game.ClearData", "Clear data and quit", on(&AdminPanelInOstrel::ClearDataAndQuit),
                 AdminColors::Danger);

  onToggle(*IsLevelIDToggle, &AdminPanelInOstrel::ChangeLevelIDToggle);
  onToggle(*overrideToggle, &AdminPanelInOstrel::OverrideToggleOnValueChanged);
  onToggle(*notifShorterDurationToggle, &AdminPanelInOstrel::NotifShorterDuration);
  onToggle(*useTestLevelsToggle, &AdminPanelInOstrel::SetUseTestLevelsToggle);
  onToggle(*useS3DirectToggle, &AdminPanelInOstrel::SetUseS3DirectToggle);
  onToggle(*useTestListToggle, &AdminPanelInOstrel::SetUseTestListToggle);
  onToggle(*useDevListToggle, &AdminPanelInOstrel::SetUseDevListToggle);
  timescaleInputField->OnEndEdit.Add(Listener<const std::string&>([self](const std::string&) {
    if (self) self->SetTimescale();
  }));
  overrideInputField->OnEndEdit.Add(Listener<const std::string&>([self](const std::string&) {
    if (self) self->OverrideInternet();
  }));
  for (const Ref<Node>& row : column.Children()) row->GetOrAdd<RowProperties>();
}

void AdminPanelInOstrel::StartWithDefaultValues() {
  if (isFirstEntrance) return;
  UpdateInfo(AdminPanelType::Default);
  isFirstEntrance = true;
}

void AdminPanelInOstrel::OnEnable() {
  if (!InfoPanelContent) return;
  StartWithDefaultValues();
  ArrangeCanvas();
  RefreshClockPicker();
  // Twice leaves the switch as it was, and brings the button and its row up to date.
  TurnOffAds();
  TurnOffAds();
  UpdateInfo(AdminPanelType::TimeScale);
}

void AdminPanelInOstrel::Start() {
  DeleteFilesIn(AdminFolder());
  notifShorterDurationToggle->SetIsOn(UserData::NotifShorterDuration());
  useS3DirectToggle->SetIsOn(UserData::UseS3Direct());
  useTestLevelsToggle->SetIsOn(UserData::UseTestLevels());
  useTestListToggle->SetIsOn(UserData::UseTestList());
  useDevListToggle->SetIsOn(UserData::UseDevList());
  togglesInitialized = true;
}

void AdminPanelInOstrel::TurnOffAds() {
  const bool hidden = !UserData::TurnOffAds();
  UserData::TurnOffAds.Set(hidden);
  Tween::To(
      turnOnOffButtonImage, [image = turnOnOffButtonImage] { return image->GetColor(); },
      [image = turnOnOffButtonImage](Color color) { image->SetColor(color); }, hidden ? turnOnColor : turnOffColor,
      kColorSeconds);
  CaptionOf(turnOnOffButtonImage->GetNode().Require<Button>()).SetText(hidden ? "Show Ads" : "Hide Ads");
  UpdateInfo(AdminPanelType::Ads);
}

void AdminPanelInOstrel::SetTimescale() {
  const std::optional<float> scale = ParseTimeScale(timescaleInputField->Text());
  if (!scale) return;
  UserData::CurrentTimeScale.Set(*scale);
  timescaleInputField->SetText("");
  UpdateInfo(AdminPanelType::TimeScale);
}

void AdminPanelInOstrel::SetDate() {
  const auto number = [](const Dropdown& dropdown) { return std::stoi(dropdown.Options().at(dropdown.Value())); };
  const DateTime time(number(*yearDD), monthDD->Value() + 1, number(*dayDD), number(*hourDD), number(*minuteDD), 0);
  AdminController::Instance->SetDate(time);
  UpdateInfo(AdminPanelType::Time);
}

void AdminPanelInOstrel::DDEnable(TimeType type) {
  switch (type) {
    case TimeType::Year:
      selectedYear = std::stoi(yearDD->Options().at(yearDD->Value()));
      FillDD(TimeType::Month);
      break;
    case TimeType::Month:
      selectedMonth = monthDD->Value() + 1;
      FillDD(TimeType::Day);
      break;
    case TimeType::Day:
      FillDD(TimeType::Hour);
      break;
    case TimeType::Hour:
      FillDD(TimeType::Minute);
      break;
    case TimeType::Minute:
      break;
  }
}

void AdminPanelInOstrel::SetDefaultDD() {
  isDefault = true;
  FillDD(TimeType::Year);
}

/// A rebuild of one list. With `isDefault` it also selects the clock's value, which cascades down to the next list
/// through the listeners, since a change from code is told only when it changes something; the options alone do not.
void AdminPanelInOstrel::FillDD(TimeType type) {
  const DateTime now = Timer::GetCurrentTime();
  switch (type) {
    case TimeType::Year:
      yearDD->SetOptions(YearOptions(now.Year()));
      if (isDefault) selectedYear = now.Year();
      break;
    case TimeType::Month:
      monthDD->SetOptions(MonthOptions());
      if (isDefault) selectedMonth = now.Month();
      break;
    case TimeType::Day:
      dayDD->SetOptions(DayOptions(selectedYear, selectedMonth));
      break;
    case TimeType::Hour:
      hourDD->SetOptions(TwoDigitOptions(24));
      break;
    case TimeType::Minute:
      minuteDD->SetOptions(TwoDigitOptions(60));
      break;
  }
  if (!isDefault) {
    if (type != TimeType::Minute) FillDD(static_cast<TimeType>(static_cast<int>(type) + 1));
    return;
  }
  // The options were just replaced, so the first one shows; choosing the clock's value tells the listeners when it
  // differs, and otherwise the next list is rebuilt here.
  Dropdown* dropdowns[] = {yearDD.Get(), monthDD.Get(), dayDD.Get(), hourDD.Get(), minuteDD.Get()};
  const int values[] = {10, now.Month() - 1, now.Day() - 1, now.Hour(), now.Minute()};
  Dropdown& dropdown = *dropdowns[static_cast<int>(type)];
  const int wanted = values[static_cast<int>(type)];
  if (dropdown.Value() != wanted) {
    dropdown.SetValue(wanted);
  } else if (type != TimeType::Minute) {
    FillDD(static_cast<TimeType>(static_cast<int>(type) + 1));
  }
}

void AdminPanelInOstrel::RefreshClockPicker() {
  isDefault = true;
  FillDD(TimeType::Year);
  if (UserData::IsOverrideTime()) {
    const DateTime now = Timer::GetCurrentTime();
    selectedYear = now.Year();
    selectedMonth = now.Month();
    UpdateInfo(AdminPanelType::Time);
  }
}

void AdminPanelInOstrel::SetLevelOnClick() {
  LevelListMechanism* lists = LevelListMechanism::Instance.Get();
  if (!lists) return;
  const std::string text = levelJumpInputField->Text();
  const int regularCount = lists->RegularLevelList().Count();
  std::optional<LevelPosition> jump;
  if (!IsLevelIDToggle->IsOn()) {
    jump = JumpByNumber(text, regularCount);
  } else if (text.size() == kLevelIdLength) {
    const bool explorer = explorerToggle->IsOn();
    const int position =
        lists->GetLevelOrderWithId(GameMode::Regular, explorer ? ListMode::Explorer : ListMode::Regular, text);
    if (position < 0) return;
    jump = explorer ? LevelPosition{regularCount, position} : LevelPosition{position, 0};
  }
  levelJumpInputField->SetText("");
  if (!jump) return;
  // A screen that is opening places the level at the position it reads as it goes: the jump waits for it to open.
  const Ref<AdminPanelInOstrel> self = GetNode().Get<AdminPanelInOstrel>();
  AdminController::Instance->AfterScreenChange([self, jump = *jump] {
    UserData::RegularLevel.Set(jump.regular);
    UserData::ExplorerLevel.Set(jump.explorer);
    Actions::OnLevelOverriden.Raise();
    if (GameplayManager::Instance) GameplayManager::Instance->CloseHint();
    AdminController::Instance->RefreshMainMenu(true);
    if (self) self->UpdateInfo(AdminPanelType::RegularLevel);
  });
}

void AdminPanelInOstrel::ChangeLevelIDToggle() {
  explorerToggle->GetNode().SetActive(IsLevelIDToggle->IsOn());
  SetHeight();
}

void AdminPanelInOstrel::OverrideToggleOnValueChanged() {
  LevelListMechanism* lists = LevelListMechanism::Instance.Get();
  if (!lists) return;
  const fs::path backup = AdminFolder() / kBackupName;
  std::error_code error;
  fs::create_directories(AdminFolder(), error);
  if (overrideToggle->IsOn()) {
    // The counts go into the regular list, also while the player is in the explorer range: the explorer list is
    // made from it again.
    LevelList list = lists->RegularLevelList();
    // Without its copy the list could not be given back when the override is turned off.
    if (!fs::exists(backup) && !Files::Write(backup, list.ToDocument())) {
      return EngineLog::Error("The level list cannot be kept, so its difference counts stay: " + backup.string());
    }
    if (const std::optional<int> count = ParseDifferenceCount(differenceCountField->Text())) {
      for (LevelInfo& level : list.levels) level.differenceCount = *count;
    }
    lists->SetRegularLevelList(std::move(list));
  } else {
    if (fs::exists(backup)) {
      std::ifstream in(backup, std::ios::binary);
      const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (std::optional<LevelList> list = LevelList::Parse(document)) lists->SetRegularLevelList(*std::move(list));
    }
    DeleteFilesIn(AdminFolder());
  }
  StartRoutine(AfterDifferenceOverride());
}

Routine AdminPanelInOstrel::AfterDifferenceOverride() {
  co_await NextFrame();
  Actions::OnGameModeChanged.Raise();
  if (GameplayManager::Instance) GameplayManager::Instance->CloseHint();
  AdminController::Instance->RefreshMainMenu(true);
  Actions::OnLevelOverriden.Raise();
  UpdateInfo(AdminPanelType::DifferenceCount);
}

void AdminPanelInOstrel::GetHintOnClick() {
  AdminController::Instance->GetHint();
  UpdateInfo(AdminPanelType::HintItem);
}

void AdminPanelInOstrel::OpenInGamePanel() {
  AdminController::Instance->ToggleInGamePanel();
  UpdateInfo(AdminPanelType::InGamePanel);
}

void AdminPanelInOstrel::NotifShorterDuration() {
  UserData::NotifShorterDuration.Set(notifShorterDurationToggle->IsOn());
  UpdateInfo(AdminPanelType::NotifShorterDuration);
}

bool AdminPanelInOstrel::CanSwitchLevelSource() const {
  return togglesInitialized && InternetChecker::Instance && InternetChecker::Instance->isConnected;
}

void AdminPanelInOstrel::DeleteLocalBundles() {
  const fs::path folder = Strings::LocalPaths::localBundles();
  std::error_code error;
  if (!fs::exists(folder, error)) return;
  DeleteFilesIn(folder);
}

void AdminPanelInOstrel::RefreshLevelSource(AdminPanelType row, bool refreshLists) {
  UpdateInfo(row);
  DeleteLocalBundles();
  if (!refreshLists) return;
  RefreshLevelsAfterScreenChange();
}

void AdminPanelInOstrel::RefreshLevelsAfterScreenChange() {
  // A screen that is opening builds on the levels it found: they are rebuilt once it has come in.
  if (!AdminController::Instance) return;
  AdminController::Instance->AfterScreenChange([] {
    Actions::OnCalledToPrepareLevels.Raise();
    Actions::OnRefreshLevelsForAdmin.Raise();
    if (AdminController::Instance) AdminController::Instance->RefreshMainMenu(true);
  });
}

void AdminPanelInOstrel::SetUseTestLevelsToggle() {
  if (!CanSwitchLevelSource()) return;
  UserData::UseTestLevels.Set(useTestLevelsToggle->IsOn());
  RefreshLevelSource(AdminPanelType::UseTestLevels, true);
}

void AdminPanelInOstrel::SetUseS3DirectToggle() {
  if (!CanSwitchLevelSource()) return;
  UserData::UseS3Direct.Set(useS3DirectToggle->IsOn());
  RefreshLevelSource(AdminPanelType::S3Direct, true);
}

void AdminPanelInOstrel::SetUseTestListToggle() {
  if (!CanSwitchLevelSource()) return;
  const bool on = useTestListToggle->IsOn();
  UserData::UseTestList.Set(on);
  if (on) {
    UserData::UseDevList.Set(false);
    useDevListToggle->SetIsOn(false);
    UserData::UseS3Direct.Set(true);
    useS3DirectToggle->SetIsOn(true);
  }
  RefreshLevelSource(AdminPanelType::UseTestList, false);
  DownloadListAgain();
}

void AdminPanelInOstrel::SetUseDevListToggle() {
  if (!CanSwitchLevelSource()) return;
  const bool on = useDevListToggle->IsOn();
  UserData::UseDevList.Set(on);
  if (on) {
    UserData::UseTestList.Set(false);
    useTestListToggle->SetIsOn(false);
  }
  RefreshLevelSource(AdminPanelType::UseDevList, false);
  DownloadListAgain();
}

void AdminPanelInOstrel::DownloadListAgain() {
  if (!LevelListMechanism::Instance) return;
  LevelListMechanism::Instance->DownloadListForAdmin(&AdminPanelInOstrel::RefreshLevelsAfterScreenChange);
}

void AdminPanelInOstrel::OverrideInternet() {
  const std::optional<int> level = ParseInternetLevel(overrideInputField->Text());
  if (!level) return;
  overrideInputField->SetText("");
  AdminController::Instance->overrideInternetLevel = *level;
  UpdateInfo(AdminPanelType::Internet);
}

void AdminPanelInOstrel::Cancel() {
  AdminController::Instance->Cancel();
  isDefault = true;
  FillDD(TimeType::Year);
  UserData::CurrentTimeScale.Set(1);
  UpdateInfo(AdminPanelType::Default);
}

/// Keeps nothing: every key, the framework's too, the downloaded levels and the testers' files. The writers of the
/// support-mail log and the performance file make theirs again.
void AdminPanelInOstrel::ClearDataAndQuit() {
  Store::DeleteAll();
  std::error_code error;
  fs::remove_all(Strings::LocalPaths::mainFolderPath(), error);
  DeleteFilesIn(AdminFolder());
  Store::Save();
  Application::Quit();
}

Node& AdminPanelInOstrel::InfoArea() const {
  return *InfoPanelContent->GetNode().Parent()->Parent()->Parent();
}

void AdminPanelInOstrel::SetInfoPanelHeight(int rowCount) {
  const float height = kInfoRowHeight * static_cast<float>(rowCount);
  InfoPanelContent->GetNode().Parent()->Require<RectTransform>().SetLength(Axis::Y, height);
  InfoArea().Require<RectTransform>().SetLength(Axis::Y, height + kInfoMargin);
  SetHeight();
}

/// The column stops sizing itself and takes the sum of its rows, with its spacing and padding.
void AdminPanelInOstrel::SetHeight() {
  Node& column = *InfoArea().Parent();
  const LinearLayout& layout = column.Require<VerticalLayout>();
  float height = layout.Options().padding.top + layout.Options().padding.bottom;
  int shown = 0;
  for (const Ref<Node>& row : column.Children()) {
    if (!row->IsActiveSelf()) continue;
    height += row->Require<RectTransform>().LocalRect().height;
    ++shown;
  }
  height += layout.Options().spacing * static_cast<float>(std::max(0, shown - 1));
  if (ContentFitter* fitter = column.FindComponent<ContentFitter>()) fitter->SetEnabled(false);
  column.Require<RectTransform>().SetLength(Axis::Y, height);
}

void AdminPanelInOstrel::ArrangeCanvas() {
  VerticalLayout& layout = InfoArea().Parent()->Require<VerticalLayout>();
  LinearOptions options = layout.Options();
  options.stretch = true;
  layout.SetOptions(options);
  SetHeight();
}

void AdminPanelInOstrel::UpdateInfo(AdminPanelType type) {
  Node& panel = InfoArea();
  if (type == AdminPanelType::Default) {
    infoPanelContentRows.clear();
    panel.SetActive(false);
    SetHeight();
    return;
  }
  std::optional<std::string> text;
  switch (type) {
    case AdminPanelType::Time:
      text = "Current Overridden Time : " + Green(Timer::GetCurrentTime().ToString("dd/MM/yyyy HH:mm"));
      break;
    case AdminPanelType::Ads:
      if (UserData::TurnOffAds()) text = "All ads were " + Green("HIDDEN");
      break;
    case AdminPanelType::HintItem:
      text = "Hint Amount : " + Green(std::to_string(UserData::GetHintAmount()));
      break;
    case AdminPanelType::InGamePanel:
      text = "In Game Panel : " + Green(AdminController::Instance->IsInGamePanelActive() ? "Active" : "Deactive");
      break;
    case AdminPanelType::DifferenceCount:
      if (overrideToggle->IsOn() && LevelListMechanism::Instance) {
        const LevelInfo* level = LevelListMechanism::Instance->GetLevelInfo(GameMode::Regular, ListMode::Regular, 0);
        text = "Difference Count :  " + Green(level ? std::to_string(level->differenceCount) : "-");
      }
      break;
    case AdminPanelType::RegularLevel:
      text = "Regular Level : " + Green(std::to_string(UserData::RegularLevel()));
      break;
    case AdminPanelType::TimeScale:
      if (UserData::CurrentTimeScale() != 1)
        text = "Time Scale : " + Green(fmt::format("{}", UserData::CurrentTimeScale()));
      break;
    case AdminPanelType::Internet:
      if (AdminController::Instance->overrideInternetLevel != 0) {
        text = "Internet Override ON: " + Green(std::to_string(AdminController::Instance->overrideInternetLevel));
      }
      break;
    case AdminPanelType::UseTestLevels:
      text = "Use Test Levels : " + Green(UserData::UseTestLevels() ? "True" : "False");
      break;
    case AdminPanelType::NotifShorterDuration:
      text = "Short Notifications : " + Green(UserData::NotifShorterDuration() ? "True" : "False");
      break;
    case AdminPanelType::S3Direct:
      text = "Straight From The Bucket : " + Green(UserData::UseS3Direct() ? "True" : "False");
      break;
    case AdminPanelType::UseTestList:
      text = "Use Test List : " + Green(UserData::UseTestList() ? "True" : "False");
      break;
    case AdminPanelType::UseDevList:
      text = "Use Dev List : " + Green(UserData::UseDevList() ? "True" : "False");
      break;
    case AdminPanelType::Default:
      break;
  }
  const auto found = std::ranges::find(infoPanelContentRows, type, &InfoPanelContentRow::type);
  if (!text) {
    if (found != infoPanelContentRows.end()) infoPanelContentRows.erase(found);
  } else if (found != infoPanelContentRows.end()) {
    found->content = *text;
  } else {
    infoPanelContentRows.push_back({type, *text});
  }
  // One line a row; a break after the last would only push the rows up out of their middle.
  std::string content;
  for (const InfoPanelContentRow& row : infoPanelContentRows) {
    if (!content.empty()) content += '\n';
    content += row.content;
  }
  InfoPanelContent->SetText(std::move(content));
  panel.SetActive(!infoPanelContentRows.empty());
  SetInfoPanelHeight(static_cast<int>(infoPanelContentRows.size()));
}

}  // namespace Glimmet::Pexo
