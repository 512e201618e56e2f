/*
 * Builds small node trees on the fixture's canvas and compares the resulting screen boxes, in
 * pixels that are two canvas units each. The layout tests set sizes first and then run app.Step(),
 * because the boxes are read only after a frame has arranged the children. The last test asks
 * labels about their state directly, with no frame in between.
 */
#include "engine/scene/scene_tree.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_fixture.h"

namespace Glimmet {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, APopupGrowsWithItsWrappedTextInOneFrameAndThenRests) {
  Node& popup = AddRect(canvas, "Popup", Place::Top({0, 0}, {600, 0}));
  // In units the height is 50 + 44.6 for one line + 20 + 100 + 50 = 264.6, or 132.3 px. The
  // inactive child adds neither its 999 nor a second gap.
  popup.Add<VerticalLayout>(LinearOptions{.spacing = 20, .padding = Insets::All(50)});
  popup.Add<ContentFitter>(Fit::Height);
  Label& message = AddLabel(popup, "Message", {}, "Short", {.size = 40});
  AddRect(popup, "Hidden", Place::Center({10, 999})).SetActive(false);
  const RectTransform& button = RectOf(AddRect(popup, "Button", Place::Center({300, 100})));
  app.Step();
  EXPECT_THAT(RectOf(popup).ScreenBounds(), IsBox(120, 827.7f, 300, 132.3f));
  EXPECT_THAT(button.ScreenBounds(), IsBox(195, 852.7f, 150, 50));

  message.SetText("A message that is too long for a single line");
  app.Step();
  // The text now takes a second line of 44.6 units, which pushes the button down by 22.3 px, from
  // 852.7 to 830.4.
  EXPECT_THAT(button.ScreenBounds(), IsBox(195, 830.4f, 150, 50));
  EXPECT_TRUE(message.Fits());

  const uint64_t revision = SceneTree::Get().Revision();
  message.SetText(message.Text());
  root.MarkChanged();
  app.Step(3);
  // Setting an equal text counts as no change, so the one new revision is that of MarkChanged. A
  // layout that wrote its results again in each frame would add more.
  EXPECT_EQ(SceneTree::Get().Revision(), revision + 1);
}

TEST_F(LayoutTest, ARowSharesSpareWidthAndSqueezesOnlyItsLabels) {
  Node& row = AddRect(canvas, "Row", Place::BottomLeft({0, 0}, {600, 100}));
  row.Add<HorizontalLayout>(LinearOptions{.stretch = true});
  Label& name = AddLabel(row, "Name", {}, "Sound", {.size = 48, .minSize = 10, .wrap = false});
  AddRect(row, "Gap").Add<LayoutElement>(LayoutWishes{.flexible = 1});
  const RectTransform& toggle = RectOf(AddRect(row, "Toggle", Place::Center({120, 10})));

  for (const char* text : {"Sound", "A name that is far too long to fit"}) {
    name.SetText(text);
    app.Step();
    // With either text the toggle keeps its 120 units at the right end, at 300 - 60 = 240 px,
    // while stretch raises its height from 10 units to the row's 100.
    EXPECT_THAT(toggle.ScreenBounds(), IsBox(240, 0, 60, 50));
    EXPECT_TRUE(name.Fits());
  }
  EXPECT_LT(name.FontSize(), 48);
}

TEST_F(LayoutTest, AGridPlacesCopiesAndLeavesAnAnimatedChildAlone) {
  Node& grid = AddRect(canvas, "Grid", Place::BottomLeft({0, 0}, {340, 400}));
  // Three cells and two gaps fill the width exactly, 3 * 100 + 2 * 20 = 340, so the fourth copy
  // starts a second row.
  grid.Add<GridLayout>(GridOptions{.cellSize = {100, 60}, .spacing = {20, 0}, .alignment = Alignment::Top});
  const Node& slot = AddRect(Node::CreateTemplate("Templates"), "Slot");
  for (int i = 0; i < 4; ++i) slot.Copy(grid);
  app.Step();
  EXPECT_THAT(RectOf(grid.Child(2)).ScreenBounds(), IsBox(120, 170, 50, 30));
  EXPECT_THAT(RectOf(grid.Child(3)).ScreenBounds(), IsBox(0, 140, 50, 30));

  RectOf(grid.Child(3)).SetAnchoredPosition({7, 7});
  app.Step();
  EXPECT_EQ(RectOf(grid.Child(3)).AnchoredPosition(), Vec2(7, 7));

  grid.Child(0).DestroyNow();
  app.Step();
  // Removing a child arranges the grid again: the former fourth child is now Child(2) and moves
  // from (7, 7) to the third cell.
  EXPECT_THAT(RectOf(grid.Child(2)).ScreenBounds(), IsBox(120, 170, 50, 30));
}

TEST_F(LayoutTest, ALabelKnowsWhenItIsCutOffOrOutOfSight) {
  Node& window = AddRect(canvas, "Window", Place::Center({400, 100}));
  window.Add<RectMask>();
  Label& label = AddLabel(window, "Label", Place::Center({900, 100}), "<b>Level</b> 7");
  EXPECT_EQ(label.PlainText(), "Level 7");
  EXPECT_TRUE(label.Fits());

  label.GetRect().SetAnchoredPosition({180, 0});
  // The label's centre is now at 180 units and the window ends at 200, so the mask cuts the text
  // but leaves part of it in sight.
  EXPECT_FALSE(label.Fits());
  EXPECT_TRUE(label.IsVisible());
  window.Add<CanvasGroup>(0.0f);
  EXPECT_FALSE(label.IsVisible());

  // No mask is involved here: the label reaches past the left edge of the screen.
  EXPECT_FALSE(AddLabel(canvas, "Edge", Place::Left({-200, 0}, {400, 100}), "Level 7").Fits());

  // A copy that a bar's fill reveals up to its end is cut on purpose.
  Node& fill = AddRect(canvas, "Fill", Place::Left({0, 300}, {150, 100}));
  fill.Add<RectMask>(0, /*reveals=*/true);
  EXPECT_TRUE(AddLabel(fill, "Progress", Place::Left({0, 0}, {400, 100}), "2/5").Fits());
}

}  // namespace
}  // namespace Glimmet
