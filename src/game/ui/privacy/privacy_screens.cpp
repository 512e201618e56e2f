/*
 * Builds the node trees of three consent screens and wires them to the framework's popup
 * components. Each builder adds the component to its root first, then stores the buttons, ticks
 * and pages in the component's fields as it creates them; what a press does is left to the
 * framework. The cards are laid out by Sheet, whose height grows with each row, whereas the
 * pre-prompt uses a layout column. RegisterPrivacyTemplates hands the builders over by name.
 */
#include "game/ui/privacy/privacy_screens.h"

#include "engine/audio/audio_source.h"
#include "framework/core/config/templates.h"
#include "framework/core/localization/internal_localized_text.h"
#include "framework/core/ui/ostrel_button.h"
#include "framework/privacy/default_att_popup.h"
#include "framework/privacy/default_gdpr_popup.h"
#include "framework/privacy/default_privacy_popup.h"
#include "framework/privacy/pre_att_content_size_fitter.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/text/reading_direction.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::Core::OstrelButton;

constexpr float kCardWidth = 920;
constexpr float kMargin = 64;
// 920 - 2 * 64 = 792 units, the width of a full row.
constexpr float kInnerWidth = kCardWidth - 2 * kMargin;
constexpr float kCornerRadius = 72;
constexpr float kButtonRadius = 56;
constexpr float kBottomMargin = 64;
const Vec2 kBadgeSize{150};
const Vec2 kRowSize{kInnerWidth, 132};
const Vec2 kBoxSize{84};

/// Lays a card out from the top down; the card grows with each row.
class Sheet {
 public:
  // The card starts with no height and gets one from the first call to Next.
  Sheet(Node& parent, std::string name)
      : card(AddCard(parent, std::move(name), Place::Center({kCardWidth, 0}), kCornerRadius)) {
    CatchTouches(card);
  }

  Node& Card() const { return card; }

  // Reserves the next row and returns its place, measured from the card's top edge to the row's
  // middle. A badge of 150 after a gap of 56 gives a height of 206, a card of 270 and a middle at
  // 75 - 206 = -131. A title of 110 after a gap of 24 then brings the height to 340 and lies at
  // -285. Each call moves the position on, so calls must follow the order on screen, and no single
  // expression should hold two, as C++ does not fix the order in which arguments are evaluated.
  Place Next(Vec2 size, float gap) {
    height += gap + size.y;
    RectOf(card).SetLength(Axis::Y, height + kBottomMargin);
    return Place::Top({0, size.y / 2 - height}, size).Centered();
  }

 private:
  Node& card;
  float height = 0;
};

// `key` names the node and also selects the text, which the framework's localizing component
// supplies.
Label& AddText(Node& parent, const std::string& key, const Place& place, UIFont font, ColorPair colors,
               Alignment alignment = Alignment::Center) {
  Label& label = AddThemedLabel(parent, key, place, font, colors, alignment);
  label.GetNode().Add<Vorn::Ostrel::Tools::Internal::InternalPrivacyLocalizedText>(label, key);
  return label;
}

void AddBadge(Sheet& sheet) {
  Node& badge = AddThemedImage(sheet.Card(), "Badge", sheet.Next(kBadgeSize, 56), "circle", Palette::kWell).GetNode();
  AddThemedImage(badge, "Icon", Place::Center(Vec2(88)), "icon_eye", Palette::kAccent);
}

// The title stays on one line. The gap is left to the caller because a title that opens a card
// needs 56 above it, and one below a badge just 24.
void AddTitle(Sheet& sheet, const std::string& key, float gap) {
  AddText(sheet.Card(), key, sheet.Next({kInnerWidth, 110}, gap), UIFont::Black74, Palette::kText).SetWrap(false);
}

// The height is reserved by the caller and not measured from the text, so the longest translation
// has to fit into it.
void AddMessage(Sheet& sheet, const std::string& key, float height) {
  AddText(sheet.Card(), key, sheet.Next({kInnerWidth, height}, 16), UIFont::ExtraBold48, Palette::kCaption);
}

/// A raised face with a lip, as the game's own buttons have.
OstrelButton& AddAction(Node& parent, std::string name, const Place& place, const ButtonTone& tone,
                        const std::string& key) {
  Node& node = AddTouchArea(parent, std::move(name), place);
  // The lip has the face's shape but reaches kLipHeight further down, so that strip shows below
  // the face.
  AddPanel(node, "Lip", Place::Stretch({.bottom = -kLipHeight}), kButtonRadius, tone.lip);
  Node& face = AddPanel(node, "Face", Place::Stretch(), kButtonRadius, tone.face).GetNode();
  // A face in the surface's colour gets accent text, since white is meant for coloured faces. Just
  // the light colours are compared, so a tone that differs from the surface in dark mode alone
  // counts as unfilled.
  const bool isFilled = tone.face.light != Palette::kSurface.light;
  AddText(face, key, Place::Stretch(Insets::Symmetric(32, 12)), UIFont::Black54,
          isFilled ? Palette::kWhite : Palette::kAccent)
      .SetWrap(false);
  // The button sits on the touch area and not on the face, and is returned for the popup's field.
  return node.Add<OstrelButton>();
}

OstrelButton& AddLink(Node& parent, std::string name, const Place& place, const std::string& key) {
  Node& node = AddTouchArea(parent, std::move(name), place);
  AddText(node, key, Place::Stretch(), UIFont::ExtraBold48, Palette::kAccent).SetWrap(false);
  return node.Add<OstrelButton>();
}

/// A row that switches a consent: its text, and a box whose tick is returned.
Ref<Node> AddToggleRow(Sheet& sheet, std::string name, const std::string& key, Ref<OstrelButton>& button) {
  // The row yields two things: the tick as the result, and the button through `button`.
  Node& row = AddTouchArea(sheet.Card(), std::move(name), sheet.Next(kRowSize, 12));
  row.Add<ReadingDirection>();
  AddPanel(row, "Well", Place::Stretch(), 40, Palette::kWell);
  // The box takes 28 + 84 = 112 units at the right and the text stops at 84 + 60 = 144, which
  // leaves 32 between them.
  AddText(row, key, Place::Stretch({.left = 36, .right = kBoxSize.x + 60}), UIFont::ExtraBold48, Palette::kText,
          Alignment::Left)
      .SetWrap(false);
  Node& box = AddPanel(row, "Box", Place::Right({-28, 0}, kBoxSize), 24, Palette::kSurface).GetNode();
  // The green panel covers the whole box and holds the check mark, so switching this one node
  // shows or hides both.
  Node& tick = AddPanel(box, "Tick", Place::Stretch(), 24, Palette::kGreen).GetNode();
  AddThemedImage(tick, "Check", Place::Center(Vec2(56)), "icon_check", Palette::kWhite);
  // The whole row is the button, not just the small box.
  button = row.Add<OstrelButton>();
  return tick;
}

Ref<AudioSource> AddClickSound(Node& node) {
  auto& sound = node.Add<AudioSource>();
  sound.SetClip(AudioClip::Load("button_click"));
  return sound;
}

Node& AddAskPage(Node& root, Vorn::Ostrel::Privacy::DefaultGdprPopup& popup) {
  Sheet sheet(root, "Ask");
  AddBadge(sheet);
  AddTitle(sheet, "GdprTitle", 24);
  AddMessage(sheet, "GdprText", 300);
  popup._playButton =
      AddAction(sheet.Card(), "PrivacyAccept", sheet.Next(kWideButtonSize, 36), kGreenTone, "GdprAccept");
  popup._settingsButton =
      AddAction(sheet.Card(), "PrivacyManage", sheet.Next(kWideButtonSize, 36), kSurfaceTone, "GdprManage");
  Node& links = AddRect(sheet.Card(), "Links", sheet.Next({kInnerWidth, kSmallestTouchSize}, 24));
  links.Add<ReadingDirection>();
  // 792 / 2 - 12 = 384 for each link, which leaves 24 between the two.
  const Vec2 half{kInnerWidth / 2 - 12, kSmallestTouchSize};
  popup._learnMoreButton = AddLink(links, "PrivacyLearnMore", Place::Left({0, 0}, half), "GdprLearnMore");
  popup._privacyPolicyButton = AddLink(links, "PrivacyPolicyLink", Place::Right({0, 0}, half), "PrivacyPolicy");
  // The node belongs to the tree under `root`, so the reference outlives the local Sheet.
  return sheet.Card();
}

Node& AddLearnMorePage(Node& root, Vorn::Ostrel::Privacy::DefaultGdprPopup& popup) {
  Sheet sheet(root, "LearnMore");
  AddBadge(sheet);
  AddTitle(sheet, "GdprRefuseTitle", 24);
  AddMessage(sheet, "GdprRefuseText", 360);
  popup._supportButton =
      AddAction(sheet.Card(), "PrivacySupport", sheet.Next(kWideButtonSize, 36), kGreenTone, "GdprSupport");
  popup._changeButton =
      AddAction(sheet.Card(), "PrivacyChange", sheet.Next(kWideButtonSize, 36), kSurfaceTone, "GdprChange");
  // Refusing is a plain link below the two raised buttons.
  popup._iUnderstandButton = AddLink(sheet.Card(), "PrivacyRefuse", sheet.Next(kTextButtonSize, 24), "GdprIUnderstand");
  return sheet.Card();
}

Node& AddChoicesPage(Node& root, Vorn::Ostrel::Privacy::DefaultGdprPopup& popup) {
  Sheet sheet(root, "Choices");
  // This page has no badge, so the title brings the card's top gap of 56 itself.
  AddTitle(sheet, "GdprSettingsTitle", 56);
  AddMessage(sheet, "GdprSettingsText", 200);
  // The tick and the button of a row go into fields with the same number; swapping one of them
  // would make a row show another row's consent.
  popup._consentTick0 = AddToggleRow(sheet, "PrivacyConsentAll", "GdprAll", popup._consentButton0);
  popup._consentTick1 = AddToggleRow(sheet, "PrivacyConsentAds", "GdprAds", popup._consentButton1);
  popup._consentTick2 = AddToggleRow(sheet, "PrivacyConsentAnalytics", "GdprAnalytics", popup._consentButton2);
  popup._saveButton = AddAction(sheet.Card(), "PrivacySave", sheet.Next(kWideButtonSize, 44), kGreenTone, "GdprSave");
  popup._page3BackButton = AddLink(sheet.Card(), "PrivacyBack", sheet.Next(kTextButtonSize, 20), "GdprBack");
  return sheet.Card();
}

}  // namespace

Node& AddPrivacyPanel(Node& parent) {
  Node& root = AddRect(parent, "PrivacyPanel");
  AddDim(root);
  // The component comes before the pages, because their builders fill its fields.
  auto& popup = root.Add<Vorn::Ostrel::Privacy::DefaultGdprPopup>();
  popup._clickSound = AddClickSound(root);
  // C++ evaluates a braced list from left to right, so the pages are also added to the root in
  // this order. Choices has to stay third, as its back button is stored as that of page 3.
  popup._pages = {AddAskPage(root, popup), AddLearnMorePage(root, popup), AddChoicesPage(root, popup)};
  return root;
}

Node& AddPrivacyNotice(Node& parent) {
  Node& root = AddRect(parent, "PrivacyNotice");
  AddDim(root);
  auto& popup = root.Add<Vorn::Ostrel::Privacy::DefaultPrivacyPopup>();
  popup._clickSound = AddClickSound(root);
  Sheet sheet(root, "Card");
  AddBadge(sheet);
  AddTitle(sheet, "PrivacyNoticeTitle", 24);
  AddMessage(sheet, "PrivacyNoticeText", 300);
  popup._continueButton =
      AddAction(sheet.Card(), "PrivacyContinue", sheet.Next(kWideButtonSize, 36), kGreenTone, "ConsentContinue");
  popup._privacyPolicyButton =
      AddLink(sheet.Card(), "PrivacyPolicyLink", sheet.Next(kTextButtonSize, 24), "PrivacyPolicy");
  return root;
}

Node& AddPreATTPrompt(Node& parent) {
  Node& root = AddRect(parent, "PreATTPrompt");
  // An opaque-style backdrop panel takes the place of the dim and the card here, and catches the
  // touches itself.
  CatchTouches(AddPanel(root, "Backdrop", Place::Stretch(), 0, Palette::kBackdrop).GetNode());
  auto& popup = root.Add<Vorn::Ostrel::Privacy::DefaultATTPopup>();
  popup._clickSound = AddClickSound(root);
  // The column starts without height and the fitter sets it from the content. The places of its
  // children therefore matter for their sizes, while the vertical layout stacks them in the order
  // they are added.
  Node& column = AddRect(root, "Column", Place::Center({kInnerWidth, 0}));
  column.Add<ContentFitter>(Fit::Height);
  column.Add<VerticalLayout>(LinearOptions{.spacing = Vorn::Ostrel::Privacy::PreATTContentSizeFitter::DEFAULT_SPACING});
  column.Add<Vorn::Ostrel::Privacy::PreATTContentSizeFitter>();
  Node& badge = AddThemedImage(column, "Badge", Place::Center(Vec2(220)), "circle", Palette::kWell).GetNode();
  AddThemedImage(badge, "Icon", Place::Center(Vec2(128)), "icon_eye", Palette::kAccent);
  AddText(column, "PreATTTitle", Place::Center({kInnerWidth, 110}), UIFont::Black74, Palette::kText).SetWrap(false);
  AddText(column, "PreATTText", Place::Center({kInnerWidth, 300}), UIFont::ExtraBold48, Palette::kCaption);
  popup._continueButton =
      AddAction(column, "PreATTContinue", Place::Center(kWideButtonSize), kGreenTone, "ConsentContinue");
  return root;
}

void RegisterPrivacyTemplates() {
  using Vorn::Ostrel::Core::Templates;
  // Just the functions are passed on. No parent is known yet, so no screen is built at this point.
  Templates::Register("Ostrel.PrivacyPanel", AddPrivacyPanel);
  Templates::Register("Ostrel.PrivacyPopup", AddPrivacyNotice);
  Templates::Register("Ostrel.PreATTPopup", AddPreATTPrompt);
}

}  // namespace Glimmet::Pexo
