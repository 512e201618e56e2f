/*
 * Builds the settings card once and rearranges it at each opening. AddPopupSettings stacks the
 * tiles and rows through one PopupSheet, while the footer is placed from the card's bottom edge.
 * Controls that exclude each other are built on the same place: Home with RestorePurchase,
 * Continue with Language. OnOpenStart then asks for one SettingsState and derives from it the
 * card's height and which control of each pair is active, so a new control on a shared place needs
 * its own line there.
 */
#include "game/ui/popups/popup_settings.h"

#include "engine/base/system/system_info.h"
#include "engine/render/sprites.h"
#include "game/core/system/platform_detect.h"
#include "game/ui/buttons/closing_buttons.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/buttons/settings_buttons.h"
#include "game/ui/buttons/store_buttons.h"
#include "game/ui/kit/popup_sheet.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/text/reading_direction.h"
#include "game/ui/theme/ui_resolver_button.h"

namespace Glimmet::Pexo {
namespace {

// The Android main menu leaves the last row empty, so its card is 130 units shorter than the other
// one: the row's 128 and 2 more.
constexpr float kTallPanel = 1390;
constexpr float kShortPanel = 1260;

const Vec2 kTileSize{240, 176};
constexpr float kTileCaptionHeight = 64;
const Vec2 kRowSize{PopupSheet::kInnerWidth, 128};
const Vec2 kTrackSize{144, 80};
// Leaves 9 units round the knob, (80 - 62) / 2 above and below and as much at the end of the track
// where it rests.
constexpr float kKnobSize = 62;
/// From the card's bottom edge.
constexpr float kFooterY = 22;
constexpr float kActionY = 162;

constexpr ColorPair kTrackOff{UIColor::P_400, UIColor::Dark_300};
/// Its lip must suit the face both on and off.
constexpr ButtonTone kTileTone{kPrimaryTone.face, kPrimaryTone.pressed, {UIColor::P_400, UIColor::Base_Black}};

// `icon` is a stem: "icon_sound" loads "icon_sound_on" and "icon_sound_off". The button gets both
// sprites, and the image starts with the first.
void DressTile(UIButton& tile, const std::string& icon, const std::string& key) {
  Node& face = DressFace(tile, kTileTone, 48);
  // The resolver is required here, not added, so DressFace has to run first. Just its third
  // colours are replaced.
  auto& faceColors = face.Require<UIResolverButton>();
  faceColors.lightModeColor3 = Palette::kWell.light;
  faceColors.darkModeColor3 = UIColor::Dark_200;

  tile.onIcon = Sprites::Get(icon + "_on");
  tile.offIcon = Sprites::Get(icon + "_off");
  tile.icon = AddImage(face, "Icon", Place::Center(Vec2(104)), tile.onIcon);
  tile.icon->GetNode().Add<UIResolverButton>(Palette::kWhite, Palette::kWhite, Palette::kCaption);
  // The caption hangs outside the tile: past the lip, a gap of 4, then 64 units of text. The first
  // row's gap of 116 in AddRows makes room for it.
  const Place below = Place::BottomBand(-kLipHeight - kTileCaptionHeight - 4, kTileCaptionHeight, -12);
  AddLocalizedLabel(tile.GetNode(), key, below, UIFont::Black44, Palette::kText).SetWrap(false);
}

void AddTiles(PopupSheet& sheet) {
  Node& row = AddRect(sheet.Card(), "Tiles", sheet.Next({PopupSheet::kInnerWidth, kTileSize.y}, 40));
  DressTile(AddButton<ButtonSettingsSound>(row, "SettingsSound", Place::Left({0, 0}, kTileSize)), "icon_sound",
            "Sound");
  DressTile(AddButton<ButtonSettingsMusic>(row, "SettingsMusic", Place::Center(kTileSize)), "icon_music", "Music");
  DressTile(AddButton<ButtonSettingsHaptic>(row, "SettingsHaptic", Place::Right({0, 0}, kTileSize)), "icon_haptics",
            "Haptics");
}

// Builds what link and toggle rows have in common and returns the row's node, to which the caller
// adds the chevron or the switch at the right end.
Node& DressRow(UIButton& row, std::string_view icon, const std::string& key) {
  Node& node = row.GetNode();
  node.Add<ReadingDirection>();
  AddPanel(node, "Rule", Place::TopBand(0, 3), 0, Palette::kWell);
  row.iconOfText = AddThemedImage(node, "Icon", Place::Left({4, 0}, Vec2(64)), icon, Palette::kAccent).GetNode();
  // The icon ends at 4 + 64 = 68, so the text starts 28 units after it. On the right a link row
  // gives up the same 144 + 16 = 160 units as a toggle row, which keeps the labels equally wide.
  const Place text = Place::Stretch({.left = 96, .right = kTrackSize.x + 16});
  Label& label = AddLocalizedLabel(node, key, text, UIFont::ExtraBold54, Palette::kText, Alignment::Left);
  label.SetWrap(false);
  row.onlyText = label.GetNode();
  return node;
}

void DressLinkRow(UIButton& row, std::string_view icon, const std::string& key) {
  AddThemedImage(DressRow(row, icon, key), "Chevron", Place::Right({0, 0}, Vec2(52)), "icon_chevron_right",
                 Palette::kCaption);
}

void DressToggleRow(UIButton& row, std::string_view icon, const std::string& key, ToggleType type) {
  Node& track = AddRect(DressRow(row, icon, key), "Toggle", Place::Right({0, 0}, kTrackSize));
  auto& toggle = track.Add<SettingsToggle>(type);
  toggle.outline = AddPanel(track, "Off", Place::Stretch(), kTrackSize.y / 2, kTrackOff);
  toggle.outline->SetFillMethod(FillMethod::RightToLeft);
  toggle.fill = AddPanel(track, "On", Place::Stretch(), kTrackSize.y / 2, Palette::kGreen);
  toggle.circle = AddThemedImage(track, "Knob", Place::Center(Vec2(kKnobSize)), "circle", Palette::kWhite);
  // (144 - 80) / 2 = 32 puts the knob's middle at the centre of the track's round end; off mirrors
  // it at -32.
  toggle.onPosX = (kTrackSize.x - kTrackSize.y) / 2;
  toggle.offPosX = -toggle.onPosX;
  row.settingsToggle = toggle;
}

void AddRows(PopupSheet& sheet) {
  Node& card = sheet.Card();
  DressToggleRow(AddButton<ButtonSettingsDarkMode>(card, "SettingsDarkMode", sheet.Next(kRowSize, 116)), "icon_moon",
                 "DarkMode", ToggleType::DarkMode);
  DressToggleRow(AddButton<ButtonSettingsColorBlind>(card, "SettingsColorBlind", sheet.Next(kRowSize, 0)), "icon_eye",
                 "ColorBlindMode", ToggleType::ColorBlind);
  DressLinkRow(AddButton<ButtonHelpAndSupport>(card, "HelpAndSupport", sheet.Next(kRowSize, 0)), "icon_mail",
               "HelpAndSupport");
  // Taken once for both buttons, as another call to Next would ask for a further row. OnOpenStart
  // shows Home in a game, RestorePurchase in the iOS main menu and neither in the Android one.
  const Place lastRow = sheet.Next(kRowSize, 0);
  DressLinkRow(AddButton<ButtonHome>(card, "Home", lastRow), "icon_home", "Home");
  DressLinkRow(AddButton<ButtonRestorePurchase>(card, "RestorePurchase", lastRow), "icon_restore", "RestorePurchase");
}

void AddFooter(PopupSettings& popup, Node& card) {
  // Two buttons share this place, and OnOpenStart leaves exactly one of them active.
  const Place action = Place::Bottom({0, kActionY}, {PopupSheet::kInnerWidth, kWideButtonSize.y});
  DressRaised(AddButton<ButtonContinue>(card, "Continue", action), kGreenTone, "Continue");
  DressRaised(AddButton<ButtonLanguage>(card, "Language", action), kPrimaryTone, "LanguageWord");

  auto& privacy = AddButton<ButtonPrivacyPolicy>(
      card, "PrivacyPolicy", Place::BottomLeft({PopupSheet::kMargin, kFooterY}, {600, kSmallestTouchSize}));
  Label& link = AddLocalizedLabel(privacy.GetNode(), "PrivacySettings", Place::Stretch({.left = 8}),
                                  UIFont::ExtraBold40, Palette::kAccent, Alignment::Left);
  link.SetWrap(false);
  privacy.onlyText = link.GetNode();

  // Both labels carry the same text. The right one stands beside the privacy link; in a game that
  // link is hidden and the middle one takes over.
  const Vec2 versionSize{170, kSmallestTouchSize};
  popup.versionNumberRight =
      AddThemedLabel(card, "VersionRight", Place::BottomRight({-PopupSheet::kMargin - 8, kFooterY}, versionSize),
                     UIFont::ExtraBold40, Palette::kCaption, Alignment::Right);
  popup.versionNumberMiddle = AddThemedLabel(card, "VersionMiddle", Place::Bottom({0, kFooterY}, versionSize),
                                             UIFont::ExtraBold40, Palette::kCaption);
}

}  // namespace

void PopupSettings::OnOpenStart() {
  // Ask once per opening: in the editor each call from the main menu flips the layout, so a second
  // call could contradict the first.
  const SettingsState state = DecideSettingsState();
  const bool isInGame = state == SettingsState::Gameplay;
  panelOutline->SetLength(Axis::Y, state == SettingsState::MainMenuAndroid ? kShortPanel : kTallPanel);

  for (const auto& version : {versionNumberRight, versionNumberMiddle})
    version->SetText("v" + SystemInfo::AppVersion());
  versionNumberRight->GetNode().SetActive(!isInGame);
  versionNumberMiddle->GetNode().SetActive(isInGame);

  const auto show = [this](ButtonName name, bool shown) { Button(name).GetNode().SetActive(shown); };
  show(ButtonName::Home, isInGame);
  show(ButtonName::Continue, isInGame);
  show(ButtonName::Language, !isInGame);
  show(ButtonName::PrivacyPolicy, !isInGame);
  show(ButtonName::RestorePurchase, state == SettingsState::MainMenuIOS);
}

SettingsState PopupSettings::DecideSettingsState() {
  // Any menu but the main one counts as gameplay. Leaving here also keeps openings during a game
  // from flipping the editor's flag.
  if (UIManager::Instance->activeMenu != MenuName::Main) return SettingsState::Gameplay;
  // The flag starts false and flips before it is read, so the editor's first main menu opening
  // gets the iOS layout and, unless IsIOS holds there, the next one Android's. Outside the editor
  // it stays false and the platform decides.
  if (PlatformDetect::IsEditor()) showsIOSInEditor = !showsIOSInEditor;
  return PlatformDetect::IsIOS() || showsIOSInEditor ? SettingsState::MainMenuIOS : SettingsState::MainMenuAndroid;
}

PopupSettings& AddPopupSettings(Node& parent) {
  auto& popup = AddScreen<PopupSettings>(parent, "Settings", SortingOrder::kPopup);
  PopupSheet sheet(popup);
  // OnOpenStart resizes the card through this reference, so it has to be set before the popup
  // first opens.
  popup.panelOutline = RectOf(sheet.Card());
  AddLocalizedLabel(sheet.Card(), "Settings", sheet.NextTitleBar(), UIFont::Black74, Palette::kText).SetWrap(false);
  AddTiles(sheet);
  AddRows(sheet);
  AddFooter(popup, sheet.Card());
  sheet.AddCloseButton();
  return popup;
}

}  // namespace Glimmet::Pexo
