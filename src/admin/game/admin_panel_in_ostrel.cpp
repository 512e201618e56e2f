/*
 * Builds a column of controls once, in OnCreate, and ties them to member methods through listeners
 * that hold a reference to the component. Most of those methods read their control, write to
 * UserData or AdminController, and then call UpdateInfo, which reads the new state back for its
 * row, so the write has to come first. Opening the page goes through OnEnable, which brings the
 * rows, the clock lists and the ads button in line with the stored state. Start loads the stored
 * switches into their toggles, and togglesInitialized holds back the level source handlers until
 * that is done.
 */
#include "admin/game/admin_panel_in_ostrel.h"

#include <filesystem>

#include "admin/game/admin_controller.h"
#include "admin/game/admin_page_rules.h"
#include "admin/game/admin_panel_shared.h"
#include "admin/panel/admin_kit.h"
#include "engine/scene/application.h"
#include "engine/store/store.h"
#include "engine/tween/tween.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_builder.h"
#include "game/core/data/user_data.h"
#include "game/core/system/strings.h"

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

// The ads button takes this colour while ads are hidden, and the next one while they show.
constexpr Color turnOnColor = Color::Hex(0x3FAE6A);
constexpr Color turnOffColor = Color::Hex(0x6C4BD8);
constexpr float kColorSeconds = 0.5f;

}  // namespace

namespace AdminPanel {

fs::path Folder() {
  return Strings::LocalPaths::adminPath();
}

void DeleteFilesIn(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // Errors go into the code instead of being thrown, and a folder that cannot be opened gives an
  // end iterator, so the loop does not run.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) fs::remove(entry.path(), error);
  }
}

}  // namespace AdminPanel

// Makes only the stretched root; the rows under it come from the component's OnCreate.
Node& AdminPanelInOstrel::Build(Node& parent) {
  Node& page = AddRect(parent, "GameAdminPage", Place::Stretch());
  page.Add<AdminPanelInOstrel>();
  return page;
}

void AdminPanelInOstrel::OnCreate() {
  const Ref<AdminPanelInOstrel> self = GetNode().Get<AdminPanelInOstrel>();
  // Wraps a method as a button handler. It tests its own copy of the reference at each press, so a
  // press that finds the component gone does nothing.
  const auto on = [self](void (AdminPanelInOstrel::*action)()) {
    return [self, action] {
      if (self) ((*self).*action)();
    };
  };
  // The new value is dropped here: the methods ask their toggle with IsOn, so they need no
  // parameter.
  const auto onToggle = [self](Toggle& toggle, void (AdminPanelInOstrel::*action)()) {
    toggle.OnValueChanged.Add(Listener<bool>([self, action](bool) {
      if (self) ((*self).*action)();
    }));
  };
  Node& column = AddAdminColumn(GetNode());

  // The panel sits in a frame of its own inside an area of the column, with a margin all round.
  Node& infoArea = AddRect(column, "InfoArea", Place::TopLeft({0, 0}, {0, 0}));
  // Half the margin above and half below, which is why SetInfoPanelHeight makes the area one whole
  // kInfoMargin taller than the panel.
  Node& infoFrame = AddRect(infoArea, "InfoFrame", Place::Stretch(Insets::Symmetric(0, AdminPanel::kInfoMargin / 2)));
  Node& info = AddImage(infoFrame, "InfoPanel", Place::TopBand(0, 0), AdminColors::Row).GetNode();
  InfoPanelContent = AddLabel(info, "Content", Place::Stretch(Insets::Symmetric(20, 4)), "",
                              {.size = 42, .minSize = 30, .alignment = Alignment::Left, .lineSpacing = 1.35f});
  // Needed for the bold and colour tags that UpdateInfo puts around the values.
  InfoPanelContent->SetRichText(true);
  // Hidden until there is a row to show; SetHeight leaves inactive rows out of the column's
  // height.
  infoArea.SetActive(false);

  AddAdminTitle(column, "Level");
  IsLevelIDToggle = AddAdminToggle(column, "Game.LevelIdToggle", "Jump by level id");
  explorerToggle = AddAdminToggle(column, "Game.ExplorerToggle", "Search the explorer list");
  // Only a jump by id looks at this switch, so ChangeLevelIDToggle shows it together with that
  // mode.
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
  // Makes one list of the picker. The listener copies self and type because it outlives this call;
  // a change in the list goes to DDEnable, which refills the next finer one.
  const auto dropdown = [&](std::string name, TimeType type) -> Dropdown& {
    Dropdown& made = AddDropdown(picker, std::move(name), Place::TopLeft({0, 0}, {0, 0}),
                                 {.size = 30, .minSize = 14, .wrap = false}, AdminColors::Text, AdminColors::Row);
    // The month takes two of the six flexible shares and the other four lists one each.
    made.GetNode().Add<LayoutElement>(LayoutWishes{.flexible = type == TimeType::Month ? 2.0f : 1.0f});
    made.OnValueChanged.Add(Listener<int>([self, type](int) {
      if (self) self->DDEnable(type);
    }));
    return made;
  };
  // The order here is the order in the row. The order of refilling is that of TimeType, from year
  // to minute, so moving a list in the row does not change the cascade.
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

  // The handlers are tied once the toggles all exist, since some of them move other toggles.
  // explorerToggle gets none: SetLevelOnClick reads it at the moment of the jump.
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

// Clears the rows at the first opening only. isFirstEntrance is false until that has happened and
// true from then on, so later openings keep the rows gathered so far.
void AdminPanelInOstrel::StartWithDefaultValues() {
  if (isFirstEntrance) return;
  UpdateInfo(AdminPanelType::Default);
  isFirstEntrance = true;
}

void AdminPanelInOstrel::OnEnable() {
  // Without the label there is no info area to find, and the calls below all lead to it.
  if (!InfoPanelContent) return;
  // Comes first because it empties the panel: later it would take away the rows that the calls
  // below add.
  StartWithDefaultValues();
  ArrangeCanvas();
  RefreshClockPicker();
  // Twice leaves the switch as it was, and brings the button and its row up to date.
  TurnOffAds();
  TurnOffAds();
  // The scale can differ from the one last shown, so its row is added, rewritten or dropped to
  // match.
  UpdateInfo(AdminPanelType::TimeScale);
}

void AdminPanelInOstrel::Start() {
  // A copy of the level list left from an earlier run must go: OverrideToggleOnValueChanged does
  // not write over an existing copy, and would later give back that old list.
  AdminPanel::DeleteFilesIn(AdminPanel::Folder());
  // This toggle's handler is not held back by togglesInitialized; if it runs here, it stores the
  // same value again and adds its row.
  notifShorterDurationToggle->SetIsOn(UserData::NotifShorterDuration());
  useS3DirectToggle->SetIsOn(UserData::UseS3Direct());
  useTestLevelsToggle->SetIsOn(UserData::UseTestLevels());
  useTestListToggle->SetIsOn(UserData::UseTestList());
  useDevListToggle->SetIsOn(UserData::UseDevList());
  // Set after the toggles are loaded, so a handler set off by the loading is turned away in
  // CanSwitchLevelSource. Otherwise a stored test list would start a download and delete the local
  // bundles just because the page opened.
  togglesInitialized = true;
}

// Flips the stored switch, then makes the button follow it. The caption names what the next press
// does: with ads hidden it reads "Show Ads".
void AdminPanelInOstrel::TurnOffAds() {
  const bool hidden = !UserData::TurnOffAds();
  UserData::TurnOffAds.Set(hidden);
  // The tween runs on for half a second after this method returns, so its two functions keep their
  // own copies of the image reference.
  Tween::To(
      turnOnOffButtonImage, [image = turnOnOffButtonImage] { return image->GetColor(); },
      [image = turnOnOffButtonImage](Color color) { image->SetColor(color); }, hidden ? turnOnColor : turnOffColor,
      kColorSeconds);
  CaptionOf(turnOnOffButtonImage->GetNode().Require<Button>()).SetText(hidden ? "Show Ads" : "Hide Ads");
  UpdateInfo(AdminPanelType::Ads);
}

void AdminPanelInOstrel::SetTimescale() {
  const std::optional<float> scale = ParseTimeScale(timescaleInputField->Text());
  // Text that is no valid scale stays in the field and changes nothing; an accepted one is stored
  // and the field emptied.
  if (!scale) return;
  UserData::CurrentTimeScale.Set(*scale);
  timescaleInputField->SetText("");
  UpdateInfo(AdminPanelType::TimeScale);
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

// The level is kept on the controller, not in UserData. UpdateInfo takes 0 as no override and
// drops the row for it.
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
  // Refilled after the controller's Cancel, because FillDD selects the values that Timer gives at
  // that moment.
  FillDD(TimeType::Year);
  UserData::CurrentTimeScale.Set(1);
  // Drops the rows of every type at once and hides the panel, so it comes after the other changes.
  UpdateInfo(AdminPanelType::Default);
}

/// Keeps nothing: every key, the framework's too, the downloaded levels and the testers' files. The writers of the
/// support-mail log and the performance file make theirs again.
void AdminPanelInOstrel::ClearDataAndQuit() {
  Store::DeleteAll();
  std::error_code error;
  fs::remove_all(Strings::LocalPaths::mainFolderPath(), error);
  // Makes the admin folder again if it went with the main folder, and empties it if it lies
  // elsewhere.
  AdminPanel::DeleteFilesIn(AdminPanel::Folder());
  // Saves the emptied store before the application is told to quit.
  Store::Save();
  Application::Quit();
}

}  // namespace Glimmet::Pexo
