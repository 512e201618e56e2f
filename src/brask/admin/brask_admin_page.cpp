#include <string>

#include "brask/admin/admin_paint.h"
#include "brask/admin/brask_admin_panel.h"
#include "brask/admin/pinned_admin_values.h"
#include "engine/render/sprites.h"
#include "engine/scene/node.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

constexpr Color kPage = Color::Hex(0x1C1829);
constexpr Color kRow = Color::Hex(0x2B2540);
constexpr Color kField = Color::Hex(0x14111E);
constexpr Color kGroup = Color::Hex(0x6A4BD8);
constexpr Color kBack = Color::Hex(0x3B3452);
constexpr float kRowHeight = 150;
constexpr float kRowWidth = 980;
/// The strip with its margins: a slot is a quarter of the width wide and half as high.
constexpr float kPinStripHeight = 190;
/// One above the framework's canvas.
constexpr int kPinStripOrder = 30001;

Image& AddRounded(Node& parent, std::string name, const Place& place, Color color) {
  return AddImage(parent, std::move(name), place, Sprites::Get("round_32"), color);
}

View::Button& AddButton(Node& parent, std::string name, const Place& place, Color face, const std::string& text,
                        Color textColor = Color::White()) {
  Image& image = AddRounded(parent, std::move(name), place, face);
  AddLabel(image.GetNode(), "Text", Place::Stretch(Insets::All(12)), text, {.size = 40, .minSize = 20}, textColor);
  View::Button& button = image.GetNode().Add<View::Button>();
  PaintButton(button, face);
  return button;
}

/// A row with its label on the left; the editor goes to the right.
Node& AddRowTemplate(Node& templates, std::string name) {
  Node& row = AddRounded(templates, std::move(name), Place::Center({kRowWidth, kRowHeight}), kRow).GetNode();
  AddLabel(row, "Label", Place::Between({0, 0}, {0.42f, 1}, Insets::All(20)), "",
           {.size = 40, .minSize = 22, .alignment = Alignment::Left}, BraskAdminPanel::kLabelNormal);
  row.SetActive(false);
  return row;
}

/// The strip along the bottom of a canvas of its own, above the framework's, which the testers' panel is on; it is
/// kept across scenes like that panel. It has a copy of the method button for its pinned methods.
void BuildPinStrip(const Node& methodButton) {
  Node& root = Node::Create("BraskPinStrip");
  root.KeepAcrossScenes();
  Node& canvas = AddCanvas(root, "Canvas", kPinStripOrder).GetNode();
  Node& strip = AddRect(canvas, "PinStrip", Place::BottomBand(20, kPinStripHeight - 40, 30));
  strip.SetActive(false);
  Node& plate = AddRounded(strip, "Plate", Place::Stretch(), kRow).GetNode();
  CatchTouches(plate);
  Node& slots = AddRect(plate, "Slots", Place::Stretch());
  Node& pinnedButton = methodButton.Copy(&strip);
  pinnedButton.SetActive(false);
  auto& pins = strip.Add<PinnedAdminValues>();
  pins._pinnedFields = &slots;
  pins._pinnedButtonTemplate = &pinnedButton;
  pins._plate = &plate;
  strip.SetActive(true);
}

}  // namespace

BraskAdminPanel& BuildBraskAdminPage(Node& parent) {
  Node& page = AddRect(parent, "BraskAdminPage");
  // Its components start when it is switched on, with their settings made.
  page.SetActive(false);
  AddImage(page, "Backdrop", Place::Stretch(), kPage);
  CatchTouches(page);
  AddLabel(page, "Heading", Place::TopBand(-30, 90, 50), "Brask admin",
           {.size = 52, .minSize = 30, .alignment = Alignment::Left}, BraskAdminPanel::kLabelNormal);
  Node& body = AddRect(page, "Body", Place::Stretch({30, 150, 30, kPinStripHeight + 20}));

  // The templates wait switched off; the page copies them.
  Node& templates = AddRect(page, "Templates");
  templates.SetActive(false);
  Node& groupButton = AddButton(templates, "Group", Place::Center({480, 130}), kGroup, "").GetNode();
  Node& textRow = AddRowTemplate(templates, "TextRow");
  Node& field = AddRounded(textRow, "Field", Place::Between({0.44f, 0}, {1, 1}, Insets::All(18)), kField).GetNode();
  Label& fieldText = AddLabel(field, "Text", Place::Stretch(Insets::Symmetric(20, 8)), "",
                              {.size = 40, .minSize = 22, .alignment = Alignment::Left});
  field.Add<TextField>(&fieldText);
  Node& boolRow = AddRowTemplate(templates, "BoolRow");
  AddButton(boolRow, "True", Place::Between({0.44f, 0}, {0.72f, 1}, Insets::All(18)), Color::White(), "True", kPage);
  AddButton(boolRow, "False", Place::Between({0.72f, 0}, {1, 1}, Insets::All(18)), Color::White(), "False", kPage);
  Node& dropdownRow = AddRowTemplate(templates, "DropdownRow");
  AddDropdown(dropdownRow, "Choice", Place::Between({0.44f, 0}, {1, 1}, Insets::All(18)), {.size = 40, .minSize = 22},
              Color::White(), kField);
  Node& methodButton = AddButton(templates, "Method", Place::Center({300, 120}), BraskAdminPanel::kMethodNormal, "",
                                 BraskAdminPanel::kMethodText)
                           .GetNode();

  ScrollView& groups = AddScrollView(body, "Groups", Place::Stretch());
  groups.Content().GetNode().Add<GridLayout>(
      GridOptions{.cellSize = {480, 130}, .spacing = {24, 24}, .padding = Insets::All(10), .columns = 2});

  ScrollView& groupPage = AddScrollView(body, "GroupPage", Place::Stretch());
  Node& content = groupPage.Content().GetNode();
  content.Add<VerticalLayout>(LinearOptions{.spacing = 40, .padding = Insets::All(10)});
  View::Button& back = AddButton(content, "Back", Place::Center({240, 110}), kBack, "Back");
  Label& title = AddLabel(content, "Title", Place::Center({kRowWidth, 90}), "", {.size = 64, .minSize = 30});
  Node& values = AddRect(content, "Values", Place::Center({kRowWidth, 0}));
  GridLayout& valueGrid =
      values.Add<GridLayout>(GridOptions{.cellSize = {kRowWidth, kRowHeight}, .spacing = {0, 20}, .columns = 1});
  Node& methods = AddRect(content, "Methods", Place::Center({kRowWidth, 0}));
  GridLayout& methodGrid =
      methods.Add<GridLayout>(GridOptions{.cellSize = {300, 120}, .spacing = {40, 30}, .columns = 3});

  // The strip keeps the page's bottom band; it lives outside the page, so that pins stay when the page goes.
  AddLabel(page, "PinHint", Place::BottomBand(20, kPinStripHeight - 40, 30), "Pinned values and methods show here",
           {.size = 34, .minSize = 20}, BraskAdminPanel::kLabelNormal);
  // There is one strip in a run: a second page shares the one made first.
  if (!PinnedAdminValues::Instance()) BuildPinStrip(methodButton);
  auto& panel = page.Add<BraskAdminPanel>();
  panel._inputScrollView = groupPage;
  panel._inputPanel = groupPage.Content();
  panel._buttonScrollRect = groups;
  panel._buttonGridLayoutGroup = groups.Content().GetNode().Get<GridLayout>();
  panel._buttonPanel = &groups.Content().GetNode();
  panel._inputGridLayoutGroup = valueGrid;
  panel._methodGridLayoutGroup = methodGrid;
  panel._backButton = back;
  panel.title = title;
  panel.groupButtonTemplate = &groupButton;
  panel.textRowTemplate = &textRow;
  panel.boolRowTemplate = &boolRow;
  panel.dropdownRowTemplate = &dropdownRow;
  panel.methodButtonTemplate = &methodButton;
  page.SetActive(true);
  return panel;
}

}  // namespace Glimmet::Vorn::Brask::Admin
