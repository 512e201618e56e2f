/*
 * Gives plain buttons their looks by adding child nodes and storing them in the button's fields. A
 * dressing function builds a lip and a face and records the face as the button's center; shine,
 * badge and difficulty tag are then hung on that center, so they have to come after it. Sizes
 * derive from the button's rectangle at the time of the call, so it must have its final size
 * before it is dressed.
 */
#include "game/ui/kit/button_looks.h"

#include "engine/render/sprites.h"
#include "engine/ui/rect_mask.h"
#include "game/ui/controls/effect_shine.h"
#include "game/ui/controls/notif_circle.h"
#include "game/ui/text/localized_text.h"
#include "game/ui/theme/ui_resolver_button.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kCornerShare = 0.34f;
constexpr float kRoundLipHeight = 9;
constexpr float kGlossOpacity = 0.16f;
constexpr float kShineOpacity = 0.45f;
constexpr float kIconShare = 0.6f;
constexpr float kBadgeSize = 76;
const Insets kLabelInsets = Insets::Symmetric(44, 12);

// A button 200 high gets corners of 68. The shine's mask uses the same radius, so a change here
// keeps both in step.
float CornerRadiusOf(const UIButton& button) {
  return RectOf(button).Size().y * kCornerShare;
}

Node& AdoptFace(UIButton& button, Image& face, const ButtonTone& tone) {
  // The face arrives with a resolver for a single colour. It is removed at once, so that it does
  // not compete with the button resolver, which has one colour pair for rest and one for pressed.
  face.GetNode().Require<UIResolver>().RemoveNow();
  face.GetNode().Add<UIResolverButton>(tone.face, tone.pressed);
  button.outline = face;
  button.center = face;
  return face.GetNode();
}

// Equal and opposite insets move the rectangle down without changing its height.
Place Lowered(float distance) {
  return Place::Stretch({.top = distance, .bottom = -distance});
}

void AddLabelVariant(Node& buttonTop, std::string name, UIFont font) {
  Node& variant = AddRect(buttonTop, std::move(name));
  Label& label = AddThemedLabel(variant, "Label", Place::Stretch(kLabelInsets), font, Palette::kWhite);
  label.SetWrap(false);
  label.SetInlineSprites({Sprites::Get("icon_ad")});
  // All variants fill the same rectangle, so they start hidden to keep them from being drawn over
  // one another.
  variant.SetActive(false);
}

void AddTagLook(Node& tag, std::string name, ColorPair colors) {
  Node& look = AddPanel(tag, std::move(name), Place::Stretch(), 32, colors).GetNode();
  AddThemedLabel(look, "Label", Place::Stretch(Insets::Symmetric(20, 0)), UIFont::ExtraBold40, Palette::kWhite)
      .SetWrap(false);
}

}  // namespace

Node& AddTouchArea(Node& parent, std::string name, const Place& place) {
  Place centered = place.Centered();
  // Moving the pivot alone would shift the rectangle. For a place 100 high with its pivot at the
  // top, the change is (0.5 - 1) * 100 = -50, which puts it back where it was, now with its pivot
  // in the middle.
  centered.anchoredPosition += (centered.pivot - place.pivot) * place.sizeDelta;
  Node& node = AddRect(parent, std::move(name), centered);
  CatchTouches(node);
  return node;
}

Node& DressFace(UIButton& button, const ButtonTone& tone, float radius) {
  Node& node = button.GetNode();
  AddPanel(node, "Lip", Lowered(kLipHeight), radius, tone.lip);
  Node& face = AdoptFace(button, AddPanel(node, "Face", Place::Stretch(), radius, tone.face), tone);
  if (tone.isGlossy) {
    // The gloss follows the corners: a radius of 50 gives a band 30 high, set in by 25 on each
    // side so that it stays off the curves.
    const float height = radius * 0.6f;
    Image& gloss = AddImage(face, "Gloss", Place::TopBand(-10, height, radius * 0.5f), Sprites::Get("gloss"),
                            Color::White().WithAlpha(kGlossOpacity));
    // Scales the sprite's borders by the same ratio as its height, so the ends keep their shape in
    // a band of another size.
    gloss.SetBorderScale(height / gloss.GetSprite().Size().y);
  }
  return face;
}

Node& DressRaised(UIButton& button, const ButtonTone& tone) {
  Node& face = DressFace(button, tone, CornerRadiusOf(button));
  // Only buttons taller than the standard wide one get the larger font for their small text.
  const bool isLarge = RectOf(button).Size().y > kWideButtonSize.y;
  button.buttonTop = AddRect(face, "Top");
  AddLabelVariant(*button.buttonTop, "BigSizeText", UIFont::Black96S05BA15);
  AddLabelVariant(*button.buttonTop, "SmallSizeText", isLarge ? UIFont::Black84S05BA15 : UIFont::Black68S05BA15);
  AddLabelVariant(*button.buttonTop, "SmallSizeTextAndAdIcon", UIFont::Black68S05BA15);
  return face;
}

// For buttons with one fixed caption: it adds a single visible label and leaves `buttonTop` unset,
// unlike `DressRaised` with its hidden variants.
Label& DressRaisedLabel(UIButton& button, const ButtonTone& tone) {
  Node& face = DressFace(button, tone, CornerRadiusOf(button));
  Label& label = AddThemedLabel(face, "Label", Place::Stretch(kLabelInsets), UIFont::Black68S05BA15, Palette::kWhite);
  label.SetWrap(false);
  return label;
}

Label& DressRaised(UIButton& button, const ButtonTone& tone, const std::string& key) {
  Label& label = DressRaisedLabel(button, tone);
  label.GetNode().Add<Vorn::Ostrel::Tools::LocalizedTMP>(key);
  return label;
}

Node& DressRound(UIButton& button, const ButtonTone& tone) {
  Node& node = button.GetNode();
  AddThemedImage(node, "Lip", Lowered(kRoundLipHeight), "circle", tone.lip);
  return AdoptFace(button, AddThemedImage(node, "Face", Place::Stretch(), "circle", tone.face), tone);
}

void DressIcon(UIButton& button, std::string_view icon) {
  Node& face = DressRound(button, kSurfaceTone);
  // On a face of 100 by 100 the icon is 60 by 60.
  AddThemedImage(face, "Icon", Place::Center(RectOf(face).Size() * kIconShare), icon, Palette::kAccent);
}

// Makes no face and leaves `center` unset, so shine, badge and tag cannot be added to a button
// dressed this way alone.
Label& DressText(UIButton& button, const std::string& key, ColorPair colors) {
  Label& label = AddLocalizedLabel(button.GetNode(), key, Place::Stretch(), UIFont::ExtraBold56, colors);
  label.SetWrap(false);
  button.onlyText = label.GetNode();
  return label;
}

void AddShine(UIButton& button) {
  Node& window = AddRect(button.center->GetNode(), "ShineWindow");
  // Cuts the shine off at the rounded corners. The window is also the parent whose width
  // `EffectShine` measures, so the sweep spans the button.
  window.Add<RectMask>(CornerRadiusOf(button));
  const float height = RectOf(button).Size().y;
  Image& shine = AddImage(window, "Shine", Place::Center({height * 0.8f, height}), Sprites::Get("shine"),
                          Color::White().WithAlpha(kShineOpacity));
  button.effectShine = shine.GetNode().Add<EffectShine>();
}

NotifCircle& AddBadge(UIButton& button) {
  // The 76 wide badge stands out 20 units to the right of the face and 16 above it, and sinks with
  // the face as its child.
  Node& node = AddRect(button.center->GetNode(), "Badge", Place::TopRight({-18, -22}, Vec2(kBadgeSize)).Centered());
  auto& badge = node.Add<NotifCircle>();

  badge.countGO = AddThemedImage(node, "Count", Place::Stretch(), "circle", Palette::kPrimary).GetNode();
  // The label has to be added before the rim, because `NotifCircle::SetCount` writes to the first
  // child of the count node.
  AddThemedLabel(*badge.countGO, "Label", Place::Stretch(Insets::All(8)), UIFont::Black44, Palette::kWhite)
      .SetWrap(false);
  AddThemedImage(*badge.countGO, "Rim", Place::Stretch(Insets::All(-5)), "ring", Palette::kWhite);
  badge.adIcon = AddArt(node, "Ad", Place::Stretch(Insets::All(-5)), "ad_badge").GetNode();
  badge.completedGO = AddArt(node, "Completed", Place::Stretch(Insets::All(-5)), "check_badge").GetNode();
  badge.adLoadingIcon =
      AddThemedImage(node, "AdLoading", Place::Stretch(Insets::All(-24)), "icon_spinner", Palette::kAccent);

  // All parts were created active, so these two calls bring the badge to one definite look: the
  // count alone.
  badge.SetNotifState(NotifState::Count);
  badge.DisableAdLoadingAnimation();
  button.notifCircle = badge;
  return badge;
}

void AddDifficultyTag(UIButton& button) {
  // Centered 4 units above the face's top edge, the 68 high tag reaches 38 above it and 30 below.
  Node& tag = AddRect(button.center->GetNode(), "DifficultyTag", Place::Top({0, 4}, {330, 68}).Centered());
  AddTagLook(tag, "Normal", {UIColor::R200, UIColor::R200});
  AddTagLook(tag, "Pressed", Palette::kRed);
  tag.SetActive(false);
  button.difficultyTag = tag;
}

}  // namespace Glimmet::Pexo
