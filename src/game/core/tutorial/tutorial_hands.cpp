/*
 * Builds the hand sprites switched off, then shows them by placing a hand, switching it on, fading
 * it in and running a looping frame animation on it. The fade and the loop are both started over
 * at an opening, so a hand that already shows may be opened again. Closing just switches the nodes
 * off. The hands and their frames come from AddTutorialHands, which has to run before the other
 * methods use them.
 */
#include "game/core/tutorial/tutorial_hands.h"

#include <fmt/format.h>

#include "engine/render/sprite_tweens.h"
#include "engine/render/sprites.h"
#include "engine/routine/routine.h"
#include "game/levels/model/play_field.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

// The two windows lie kWindowOffset above and below the middle, so twice that leads from a place
// on the lower copy to the same place on the upper one. Subtracting it from an upper position
// gives the twin's.
constexpr Vec3 kCopyOffset{0, 2 * PlayField::kWindowOffset, 0};
constexpr float kCanvasUnitsPerWorldUnit = 60;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kHandFrameSeconds = 0.2f;
constexpr float kZoomFrameSeconds = 1;

std::vector<Sprite> Frames(std::string_view name, int count) {
  std::vector<Sprite> frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(Sprites::Get(fmt::format("{}_{}", name, frame)));
  return frames;
}

SpriteRenderer& AddHand(Node& parent, std::string name, const Sprite& sprite) {
  Node& node = parent.AddChild(std::move(name));
  node.SetActive(false);
  auto& hand = node.Add<SpriteRenderer>(sprite, SortingOrder::kOverBars);
  hand.SetSize(sprite.Size() / kCanvasUnitsPerWorldUnit);
  return hand;
}

Routine PlaySpriteSheet(Ref<SpriteRenderer> hand, std::vector<Sprite> sprites, float step) {
  // The list must not be empty, as the index wraps by its size: with five frames it goes from 0 to
  // 4 and back to 0.
  for (size_t frame = 0;; frame = (frame + 1) % sprites.size()) {
    hand->SetSprite(sprites[frame]);
    co_await WaitSeconds(step);
  }
}

/// The animation runs on the hand itself, and so ends when the hand is switched off.
void Show(SpriteRenderer& hand, Vec3 position, const std::vector<Sprite>& sprites, float step) {
  hand.GetNode().SetPosition(position);
  hand.GetNode().SetActive(true);
  // A fade left over from an earlier opening would go on writing the alpha that is set to 0 next.
  Tween::KillAll(hand);
  hand.SetColor(Color::White().WithAlpha(0));
  TweenAlpha(hand, 1, kFadeInSeconds);
  // Without this, a hand opened twice in a row would have two loops setting its sprite by turns.
  hand.StopAllRoutines();
  hand.StartRoutine(PlaySpriteSheet(hand, sprites, step));
}

}  // namespace

void TutorialHands::OpenTutorialHand(Vec3 position, Vec3 euler, bool both) {
  mainTutorialHand->GetNode().SetLocalRotation(euler);
  Show(*mainTutorialHand, position, handSprites, kHandFrameSeconds);
  if (both) Show(*tutorialHand2, position - kCopyOffset, handSprites, kHandFrameSeconds);
}

void TutorialHands::OpenZoomHand(Vec3 position) {
  Show(*zoomHand1, position, zoomSprites, kZoomFrameSeconds);
  Show(*zoomHand2, position - kCopyOffset, zoomSprites, kZoomFrameSeconds);
}

void TutorialHands::CloseHands() const {
  for (const auto& hand : {mainTutorialHand, tutorialHand2, zoomHand1, zoomHand2}) hand->GetNode().SetActive(false);
}

TutorialHands& AddTutorialHands(Node& parent) {
  Node& node = parent.AddChild("Hands");
  TutorialHands& hands = node.Add<TutorialHands>();
  hands.handSprites = Frames("hand_tap", 5);
  hands.zoomSprites = Frames("hand_pinch", 2);
  hands.mainTutorialHand = AddHand(node, "Hand", hands.handSprites.front());
  hands.tutorialHand2 = AddHand(node, "LowerHand", hands.handSprites.front());
  hands.zoomHand1 = AddHand(node, "ZoomHand", hands.zoomSprites.front());
  hands.zoomHand2 = AddHand(node, "LowerZoomHand", hands.zoomSprites.front());
  return hands;
}

}  // namespace Glimmet::Pexo
