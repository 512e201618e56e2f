/*
 * Builds the main menu's two level-list buttons and fills them from the stored progress in
 * `Reset`. The builders create the labels and hand them to the buttons' fields, which `Reset` uses
 * unchecked, so they must be set before it runs. The regular button also asks `LevelListMechanism`
 * whether new levels are out; its look and the popup that a click opens both follow from the
 * answer.
 */
#include "game/ui/buttons/side_buttons.h"

#include "game/core/data/user_data.h"
#include "game/levels/lists/level_list_mechanism.h"
#include "game/services/sdk_manager.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/theme/ui_resolver_button.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kRadius = 48;
const Place kCaptionPlace = Place::TopBand(-18, 64, 10);
const Place kNumberPlace = Place::BottomBand(12, 96, 10);

// What the regular button wears in one of its two states. `captionKey` is a localization key, not
// the text that is shown.
struct SideLook {
  const char* captionKey;
  ColorPair face;
  ColorPair pressedFace;
  ColorPair text;
};

constexpr SideLook kReadyLook{"ReadyInfo", Palette::kGreen, kGreenTone.pressed, Palette::kWhite};
constexpr SideLook kWaitingLook{
    "Level", Palette::kSurface, {UIColor::P_600, UIColor::Dark_200}, {UIColor::P_200, UIColor::P_200}};

// Asked anew by the click and by `Reset`, so a click goes by the state at that moment, even if the
// face still shows the one of the last `Reset`.
bool AreNewLevelsOut() {
  return LevelListMechanism::Instance->CheckUpdateListTime().isAvailable;
}

// Changes the node's resolver, which must be there, for both themes. `Resolve()` comes last
// because it has to work with the new pair.
void Recolor(const Graphic& graphic, ColorPair colors) {
  auto& resolver = graphic.GetNode().Require<UIResolver>();
  resolver.lightModeColor = colors.light;
  resolver.darkModeColor = colors.dark;
  resolver.Resolve();
}

}  // namespace

void ButtonSideExplorerLevel::OnClick() {
  UIManager::Instance->OpenPopup(PopupName::ExplorerStages);
}

void ButtonSideExplorerLevel::Reset() {
  // A stored 3 is shown as 4. The regular button shows its stored number as it is.
  levelText->SetText(std::to_string(UserData::ExplorerLevel() + 1));
}

void ButtonSideRegularLevel::OnClick() {
  UIManager::Instance->OpenPopup(AreNewLevelsOut() ? PopupName::NewLevels : PopupName::ComingSoon);
}

void ButtonSideRegularLevel::Reset() {
  const SideLook& look = AreNewLevelsOut() ? kReadyLook : kWaitingLook;
  levelLbl->SetText(SDKManager::Localization::GetText(look.captionKey));
  levelText->SetText(std::to_string(UserData::RegularLevel()));
  Recolor(*levelLbl, look.text);
  Recolor(*levelText, look.text);
  Recolor(*center, look.face);

  // `Recolor` sets only the first pair of colours. The button's resolver has two more: the second
  // takes the pressed tone, the third repeats the resting one.
  auto& face = center->GetNode().Require<UIResolverButton>();
  face.lightModeColor2 = look.pressedFace.light;
  face.darkModeColor2 = look.pressedFace.dark;
  face.lightModeColor3 = look.face.light;
  face.darkModeColor3 = look.face.dark;
}

ButtonSideExplorerLevel& AddButtonSideExplorerLevel(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonSideExplorerLevel>(parent, "SideExplorerLevel", place);
  Node& face = DressFace(button, kSurfaceTone, kRadius);
  AddLocalizedLabel(face, "Stage", kCaptionPlace, UIFont::ExtraBold48, Palette::kCaption).SetWrap(false);
  button.levelText = AddThemedLabel(face, "Number", kNumberPlace, UIFont::Black74, Palette::kAccent);
  AddArt(face, "Crown", Place::Top({0, 14}, Vec2(84)).Centered(), "crown");
  return button;
}

// The caption is a themed label and not a localized one, as its key depends on the state: `Reset`
// looks up the text and sets it together with the colours. Until then the labels wear the waiting
// ones.
ButtonSideRegularLevel& AddButtonSideRegularLevel(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonSideRegularLevel>(parent, "SideRegularLevel", place);
  Node& face = DressFace(button, kSurfaceTone, kRadius);
  button.levelLbl = AddThemedLabel(face, "Caption", kCaptionPlace, UIFont::ExtraBold48, kWaitingLook.text);
  button.levelLbl->SetWrap(false);
  button.levelText = AddThemedLabel(face, "Number", kNumberPlace, UIFont::Black74, kWaitingLook.text);
  return button;
}

}  // namespace Glimmet::Pexo
