/*
 * Builds page parts as plain scene nodes and returns the piece a page needs later: the content
 * node, a label to set, or a button, toggle or field. A page first calls AddAdminColumn, then
 * passes the node it gets to the other builders, whose rows stack in call order. No state is kept
 * here.
 */
#include "admin/panel/admin_kit.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/ui_builder.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

constexpr float kSpacing = 10;
constexpr float kPadding = 24;
constexpr TextFormat kCaptionFormat{.size = 34, .minSize = 18, .alignment = Alignment::Left, .wrap = false};
constexpr TextFormat kValueFormat{.size = 32, .minSize = 16, .alignment = Alignment::Right, .wrap = false};
constexpr TextFormat kButtonFormat{.size = 34, .minSize = 18};
constexpr float kToggleFrame = 5;

// The width is 0 because the column's layout stretches its rows across; only the height counts.
Node& AddRow(Node& column, std::string name, Color color = AdminColors::Row) {
  Node& row = AddImage(column, std::move(name), Place::TopLeft({0, 0}, {0, kAdminRowHeight}), color).GetNode();
  return row;
}

}  // namespace

// Rows must go into the content node, not `page`: the layout that stacks them sits there.
Node& AddAdminColumn(Node& page) {
  ScrollView& view = AddScrollView(page, "Scroll", Place::Stretch());
  RectTransform& content = view.Content();
  content.GetNode().Add<VerticalLayout>(LinearOptions{
      .spacing = kSpacing, .padding = Insets::All(kPadding), .alignment = Alignment::Top, .stretch = true});
  return content.GetNode();
}

Label& AddAdminTitle(Node& column, std::string text) {
  // A clear row keeps the common height without drawing a box.
  Node& row = AddRow(column, "Title", Color::Clear());
  return AddLabel(row, "Text", Place::Stretch(), std::move(text), {.size = 40, .minSize = 20, .wrap = false},
                  AdminColors::Dim);
}

// Caption and value split the row at 45%. In a 1080-wide column the padding leaves 1032, so the
// caption has 464.4 and the value 567.6, each less 24 at either side.
Label& AddAdminValue(Node& column, std::string name, std::string caption, std::string value) {
  Node& row = AddRow(column, std::move(name));
  AddLabel(row, "Caption", Place::Between({0, 0}, {0.45f, 1}, Insets::Symmetric(kPadding, 0)), std::move(caption),
           kCaptionFormat, AdminColors::Dim);
  return AddLabel(row, "Value", Place::Between({0.45f, 0}, {1, 1}, Insets::Symmetric(kPadding, 0)), std::move(value),
                  kValueFormat, AdminColors::Text);
}

Button& AddAdminButton(Node& column, std::string name, std::string caption, std::function<void()> onClick,
                       Color color) {
  Button& button = AddButton(column, std::move(name), Place::TopLeft({0, 0}, {0, kAdminRowHeight}), std::move(caption),
                             color, kButtonFormat);
  button.OnClick.Add(Listener<>(std::move(onClick)));
  return button;
}

Node& AddAdminButtonRow(Node& column, std::string name) {
  Node& row = AddRect(column, std::move(name), Place::TopLeft({0, 0}, {0, kAdminRowHeight}));
  row.Add<HorizontalLayout>(LinearOptions{.spacing = kSpacing, .stretch = true});
  // Tells the column's layout the row's height, since the row is a layout itself.
  row.Add<LayoutElement>(LayoutWishes{.height = kAdminRowHeight});
  return row;
}

Button& AddAdminButtonInRow(Node& row, std::string name, std::string caption, std::function<void()> onClick,
                            Color color) {
  Button& button =
      AddButton(row, std::move(name), Place::TopLeft({0, 0}, {0, 0}), std::move(caption), color, kButtonFormat);
  // Equal flexible shares make the buttons equally wide: three in 1032 units lose two gaps of 10
  // and get about 337 each.
  button.GetNode().Add<LayoutElement>(LayoutWishes{.flexible = 1});
  button.OnClick.Add(Listener<>(std::move(onClick)));
  return button;
}

// Relies on AddToggle naming a child "Switch"; a new name there must be followed here.
Toggle& AddAdminToggle(Node& column, std::string name, std::string caption) {
  Toggle& toggle = AddToggle(column, std::move(name), Place::TopLeft({0, 0}, {0, kAdminRowHeight}), std::move(caption),
                             AdminColors::Row, AdminColors::Good);
  // The switch stands out of the dark row: a light frame around a dark well, which the green knob fills while on.
  Node& frame = *toggle.GetNode().Find("Switch");
  frame.Require<Image>().SetColor(AdminColors::Dim);
  Node& well = AddImage(frame, "Well", Place::Stretch(Insets::All(kToggleFrame)), AdminColors::Back).GetNode();
  // A new child comes last and would draw over the knob, so the well is moved behind it.
  well.SetSiblingIndex(0);
  return toggle;
}

TextField& AddAdminTextField(Node& parent, std::string name, const Place& place, TextField::ContentType content,
                             Color boxColor) {
  Node& box = AddImage(parent, std::move(name), place, boxColor).GetNode();
  Label& text = AddLabel(box, "Caption", Place::Stretch(Insets::Symmetric(kPadding / 2, 0)), "",
                         {.size = 34, .minSize = 18, .alignment = Alignment::Left, .wrap = false}, AdminColors::Text);
  // The label is the text being edited, so it starts out empty and must exist before the field.
  TextField& field = box.Add<TextField>(text);
  field.SetContentType(content);
  return field;
}

TextField& AddAdminField(Node& column, std::string name, std::string caption, TextField::ContentType content) {
  // The row takes a suffix so that `name` alone belongs to the field's box; it is copied here and
  // moved only afterwards.
  Node& row = AddRow(column, name + "Row");
  AddLabel(row, "Caption", Place::Between({0, 0}, {0.45f, 1}, Insets::Symmetric(kPadding, 0)), std::move(caption),
           kCaptionFormat, AdminColors::Dim);
  return AddAdminTextField(row, std::move(name), Place::Between({0.45f, 0}, {1, 1}, Insets::All(10)), content);
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
