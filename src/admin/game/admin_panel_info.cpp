// The admin page's info panel, a row for each thing the tester changed, and the page's height.

#include <algorithm>

#include <fmt/format.h>

#include "admin/game/admin_controller.h"
#include "admin/game/admin_panel_in_ostrel.h"
#include "admin/game/admin_panel_shared.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/toggle.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"

namespace Glimmet::Pexo {
namespace {

// Height of one line of the panel. The label's font size and line spacing in OnCreate have to fit
// it, or the text drifts away from its rows.
constexpr float kInfoRowHeight = 80;

// Gives rich text tags, which show as plain characters unless the label has rich text on.
std::string Green(std::string_view value) {
  return fmt::format("<b><color=green>{}</color></b>", value);
}

}  // namespace

// Climbs from the label through InfoPanel and InfoFrame to InfoArea, so a node put between them in
// OnCreate changes what this returns. The area's own parent is the page's column.
Node& AdminPanelInOstrel::InfoArea() const {
  return *InfoPanelContent->GetNode().Parent()->Parent()->Parent();
}

// Three rows make the panel 3 * 80 = 240 high and the area 240 + 40 = 280. The area is set before
// SetHeight runs, because the column's sum reads the area's height.
void AdminPanelInOstrel::SetInfoPanelHeight(int rowCount) {
  const float height = kInfoRowHeight * static_cast<float>(rowCount);
  InfoPanelContent->GetNode().Parent()->Require<RectTransform>().SetLength(Axis::Y, height);
  InfoArea().Require<RectTransform>().SetLength(Axis::Y, height + AdminPanel::kInfoMargin);
  SetHeight();
}

/// The column stops sizing itself and takes the sum of its rows, with its spacing and padding.
void AdminPanelInOstrel::SetHeight() {
  Node& column = *InfoArea().Parent();
  const LinearLayout& layout = column.Require<VerticalLayout>();
  float height = layout.Options().padding.top + layout.Options().padding.bottom;
  int shown = 0;
  for (const Ref<Node>& row : column.Children()) {
    // Hidden rows, such as the empty info area or the explorer switch, add neither height nor
    // spacing.
    if (!row->IsActiveSelf()) continue;
    height += row->Require<RectTransform>().LocalRect().height;
    ++shown;
  }
  // Four rows shown have three gaps; the max keeps the count at 0 instead of -1 when no row shows.
  height += layout.Options().spacing * static_cast<float>(std::max(0, shown - 1));
  if (ContentFitter* fitter = column.FindComponent<ContentFitter>()) fitter->SetEnabled(false);
  column.Require<RectTransform>().SetLength(Axis::Y, height);
}

void AdminPanelInOstrel::ArrangeCanvas() {
  VerticalLayout& layout = InfoArea().Parent()->Require<VerticalLayout>();
  // Works on a copy of the options and changes only stretch, so the padding and spacing that
  // SetHeight reads stay as they were.
  LinearOptions options = layout.Options();
  options.stretch = true;
  layout.SetOptions(options);
  SetHeight();
}

// Keeps at most one row for a type. A type with something to say gets its row added at the end or
// rewritten in place, so rows stay in the order they first appeared; a type with nothing to say
// loses its row. Default is no row but the request to clear them all.
void AdminPanelInOstrel::UpdateInfo(AdminPanelType type) {
  Node& panel = InfoArea();
  if (type == AdminPanelType::Default) {
    infoPanelContentRows.clear();
    panel.SetActive(false);
    SetHeight();
    return;
  }
  // Left without a value, it means that the state is back to normal and the row has to go.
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
        // The override writes the same count into every regular level, so the one at index 0 can
        // speak for the list. A dash shows when there is no such level.
        const LevelInfo* level = LevelListMechanism::Instance->GetLevelInfo(GameMode::Regular, ListMode::Regular, 0);
        text = "Difference Count :  " + Green(level ? std::to_string(level->differenceCount) : "-");
      }
      break;
    case AdminPanelType::RegularLevel:
      text = "Regular Level : " + Green(std::to_string(UserData::RegularLevel()));
      break;
    case AdminPanelType::TimeScale:
      // An exact comparison works here because Cancel stores exactly 1, which a float holds
      // without rounding.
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
    // The iterator is no longer valid after this, and nothing below uses it.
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
  // Must come before the heights are set: SetHeight skips an inactive area, and the column would
  // come out too short when the first row appears.
  panel.SetActive(!infoPanelContentRows.empty());
  SetInfoPanelHeight(static_cast<int>(infoPanelContentRows.size()));
}

}  // namespace Glimmet::Pexo
