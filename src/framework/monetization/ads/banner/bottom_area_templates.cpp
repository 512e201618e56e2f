/*
 * Builds the node trees for the strip region and for the banner's frame, and hands the components
 * on them references to the parts they work with later. Colours and texts are chosen while a tree
 * is built, from the device's dark mode and language. Both builders start from the same
 * bottom-anchored region, which has no height until it is sized. The penalty skin and the close
 * button start switched off, so a fresh tree shows neither.
 */
#include "engine/base/system/system_info.h"
#include "engine/render/sprites.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/localization/internal_localization.h"
#include "framework/device/native_data/native_data.h"
#include "framework/monetization/ads/banner/bottom_area.h"
#include "framework/monetization/penalty/penalty_skin.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

/// The game's palette: a light and a dark tone of each.
struct Tones {
  Color light;
  Color dark;
  // Asks for the mode at the moment of the call. The builders call it once for each node they
  // colour, so nothing here recolours a finished tree when the mode changes later.
  Color Pick() const { return Tools::NativeData::IsDarkModeOn() ? dark : light; }
};
constexpr Tones kStrip{Color::Hex(0xE9E3FF), Color::Hex(0x2A2449)};
constexpr Tones kEdge{Color::Hex(0xD9CFFC), Color::Hex(0x433A72)};
constexpr Tones kText{Color::Hex(0x40309A), Color::Hex(0xF1EEFB)};
constexpr Tones kSoftCard{Color::Hex(0xFFD9A0), Color::Hex(0x5E5590)};
constexpr Tones kHardCard{Color::Hex(0xFA5269), Color::Hex(0xC42B44)};
// Both tones of the hard card are red, so its text stays white in either mode instead of using
// kText.
constexpr Color kOnRed = Color::White();
constexpr Color kCloseFace = Color::Hex(0x7357E8);

constexpr float kEdgeHeight = 4;
constexpr float kCardMargin = 10;
constexpr float kCloseSize = 56;
constexpr float kPictureWidth = 96;
constexpr float kPictureMargin = 20;
constexpr TextFormat kMessage{.size = 34, .minSize = 12, .alignment = Alignment::Left, .balanced = true};

/// Anchored along the bottom edge of its canvas, across the full width; the bottom area sets its height.
Node& AddStripRegion(Node& parent, std::string name) {
  // The anchors span x from 0 to 1 while both y anchors are 0, so the width follows the canvas and
  // the height comes from the size alone. With the pivot on the bottom edge, a new height grows
  // upwards.
  return AddRect(parent, std::move(name), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0}});
}

Image& AddCard(Node& parent, std::string name, Color color) {
  Image& card =
      AddImage(parent, std::move(name), Place::Stretch(Insets::All(kCardMargin)), Sprites::Get("round_32"), color);
  return card;
}

bool ReadsRightToLeft() {
  const SystemLanguage language = SystemInfo::Language();
  return language == SystemLanguage::Arabic || language == SystemLanguage::Hebrew;
}

/// A picture at the start of a card, and beside it the framework's text of that key, in the device's language: from
/// the left, or from the right in a language read that way.
Image& AddMessage(Node& card, std::string_view sprite, std::string_view textKey, Color color) {
  const bool rightToLeft = ReadsRightToLeft();
  const float side = rightToLeft ? 1.0f : 0.0f;
  // Anchor and pivot sit on the side where reading starts, so the offset has to point inwards: 20
  // from the left edge, -20 from the right one. The height of -24 is relative to the stretched
  // card and leaves 12 above and 12 below.
  Image& picture = AddImage(
      card, "Picture",
      {{side, 0}, {side, 1}, {side, 0.5f}, {rightToLeft ? -kPictureMargin : kPictureMargin, 0}, {kPictureWidth, -24}},
      Sprites::Get(sprite));
  picture.SetPreserveAspect(true);
  // 20 before the picture, 96 for the picture and 20 after it start the text at 136.
  const float textStart = kPictureMargin * 2 + kPictureWidth;
  const Insets insets = rightToLeft ? Insets{16, 6, textStart, 6} : Insets{textStart, 6, 16, 6};
  TextFormat format = kMessage;
  if (rightToLeft) format.alignment = Alignment::Right;
  AddLabel(card, "Message", Place::Stretch(insets), Tools::Internal::InternalLocalization::GetText(textKey), format,
           color);
  return picture;
}

}  // namespace

Node& BuildSafeAreaTemplate(Node& parent) {
  Node& region = AddStripRegion(parent, "SafeArea");
  SafeArea& safeArea = region.Add<SafeArea>();
  // A node of its own, so that the strip's look can be hidden while a skin on the sibling node
  // stays visible.
  Node& backdrop = AddRect(region, "Backdrop");
  AddImage(backdrop, "Background", Place::Stretch(), kStrip.Pick());
  AddImage(backdrop, "Edge", Place::TopBand(0, kEdgeHeight), kEdge.Pick());
  safeArea._backdrop = backdrop;

  Node& skinNode = AddRect(region, "PenaltySkin");
  Tools::PenaltySkin& skin = skinNode.Add<Tools::PenaltySkin>();
  Image& soft = AddCard(skinNode, "SoftBanner", kSoftCard.Pick());
  AddMessage(soft.GetNode(), "icon_ad", "PenaltySoftBanner", kText.Pick());
  Image& hard = AddCard(skinNode, "HardBanner", kHardCard.Pick());
  Image& hardPicture = AddMessage(hard.GetNode(), "heart", "PenaltyHardBanner", kOnRed);
  auto& cycle = hardPicture.GetNode().Add<Tools::NoConnectionHardBanner>();
  cycle._bannerImage = hardPicture;
  // The list begins with the sprite that the picture already shows.
  for (const std::string_view sprite : {"heart", "bulb", "star", "chest_closed"}) {
    cycle._hardBannerImages.push_back(Sprites::Get(sprite));
  }
  skin._softBanner = soft.GetNode();
  skin._hardBanner = hard.GetNode();
  skinNode.SetActive(false);
  safeArea._penaltySkin = skin;
  return region;
}

Node& BuildBannerAreaTemplate(Node& parent) {
  Node& region = AddStripRegion(parent, "BannerArea");
  BannerArea& bannerArea = region.Add<BannerArea>();
  bannerArea._bg = AddImage(region, "Background", Place::Stretch(), Color::Clear());
  // The background covers the whole frame and would otherwise catch touches even while it is
  // clear.
  bannerArea._bg->SetRaycastTarget(false);

  Image& close = AddImage(region, "CloseButton", Place::TopRight({-12, kCloseSize * 0.75f}, Vec2(kCloseSize)),
                          Sprites::Get("circle"), kCloseFace);
  AddImage(close.GetNode(), "Cross", Place::Stretch(Insets::All(14)), Sprites::Get("icon_close"), Color::White());
  // The click handler has no other way to reach the banner area that holds the listeners.
  close.GetNode().Add<BannerCloseButton>().area = bannerArea;
  bannerArea._closeButtonObj = close.GetNode();
  close.GetNode().SetActive(false);
  return region;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
