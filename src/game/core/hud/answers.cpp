/*
 * Keeps a row of slots in step with the finds of a level and plays the closing wave over slots and
 * rings. `Init` colours the slot template, `Reset` copies it once per difference and sizes the
 * bar, and `FindAnswer` fills one slot at a time. The last find starts `PlayAllFound`, which
 * pulses slots and rings side by side from left to right. It takes the rings from the lists that
 * `ColorAllCircles` fills, so that call has to come first for the rings to take part.
 */
#include "game/core/hud/answers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/play/answer_circle.h"
#include "game/core/play/difference_looks.h"
#include "game/core/play/gameplay_manager.h"
#include "game/ui/base/screen_resolver.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/theme/ui_resources.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kLargestSlot = 62;
constexpr float kBarPadding = 20;
constexpr float kCountWidth = 150;
/// The room that the bar needs beside its slots.
constexpr Insets kSlotInsets{.left = kBarPadding, .right = kCountWidth + kBarPadding / 2};

constexpr float kPopScale = 1.5f;
constexpr float kPopUpSeconds = 0.15f;
constexpr float kPopDownSeconds = 0.1f;
constexpr float kGlowSeconds = 0.5f;

/// The all-found sequence is timed in pulses.
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseSecondsWithoutRings = 0.15f;
constexpr float kPulsesBetweenSlots = 0.3f;
constexpr float kPulsesAfterLastSlot = 2.5f;
constexpr float kRingPulseScale = 1.25f;
constexpr float kRingFadeSeconds = 0.39f;
constexpr float kRingFadeWait = 0.4f;

// Fewer than 16 slots are spaced by 10 and more by 6.1. Twenty slots also depend on the camera: a
// ratio of 1 gives 6.1, and 1.1 gives 6.1 + 0.1 * 55 = 11.6.
float SlotSpacing(int slots) {
  constexpr float kWide = 10;
  constexpr float kTight = 6.1f;
  if (slots == 20) return kTight + (ScreenResolver::Instance->GetCameraSizeRatio2Default() - 1) * 55;
  return slots < 16 ? kWide : kTight;
}

std::vector<Ref<Node>> CirclesFromLeft(bool isOriginal) {
  std::vector<Ref<Node>> circles = GameplayManager::Instance->GetAllCircles(isOriginal);
  // Empty references have to go before the sort, which reads the position of every circle.
  std::erase_if(circles, [](const Ref<Node>& circle) { return !circle; });
  std::ranges::sort(circles, {}, [](const Ref<Node>& circle) { return circle->Position().x; });
  return circles;
}

void PulseCircle(const std::vector<Ref<Node>>& circles, int place, Color color, float seconds) {
  // There may be fewer rings than slots, and a ring may be gone since the lists were made. The
  // slot then pulses alone.
  if (place >= std::ssize(circles) || !circles[place]) return;
  Node& circle = *circles[place];
  // The ring returns to the scale it had, which need not be 1.
  const Vec3 rest = circle.LocalScale();
  Tween::Sequence(circle)
      .Append(Tween::Scale(circle, rest * kRingPulseScale, seconds).Ease(Ease::OutBack))
      .Append(Tween::Scale(circle, rest, seconds));
  circle.Require<AnswerCircle>().ColorTween(color, seconds);
}

Node& AddSlotTemplate(Node& parent) {
  Node& slot = AddRect(parent, "Answer", Place::Center(Vec2(kLargestSlot)));
  slot.SetActive(false);
  AddThemedImage(slot, "Well", Place::Stretch(Insets::All(1)), "circle", Palette::kWell);
  Node& trueIcon = AddArt(slot, "TrueIcon", Place::Stretch(), "circle").GetNode();
  AddArt(trueIcon, "Check", Place::Between(Vec2(0.17f), Vec2(0.83f)), "icon_check");
  // The icon is off in the template, so every copy starts as an empty well.
  trueIcon.SetActive(false);
  slot.Add<Answer>().trueIcon = trueIcon;
  return slot;
}

}  // namespace

void Answers::Init() {
  defaultColor = UIResources::Instance->UIColors.at(UIColor::G);
  activeColor = UIResources::Instance->UIColors.at(UIColor::O_100);
  // Colours the template, so it has to run before `Reset` makes copies; slots copied earlier would
  // keep the old colour.
  regularAnswer->Require<Answer>().trueIcon->Require<Image>().SetColor(defaultColor);
}

void Answers::Reset() {
  // The list is emptied before its slots are destroyed, so it holds only new slots when the loop
  // below fills it.
  for (const Ref<Node>& slot : std::exchange(answerTransforms, {})) slot->DestroyNow();
  answerCount = GameplayManager::Instance->GetDifferenceCount();
  for (int number = 1; number <= answerCount; ++number) {
    Node& slot = regularAnswer->Copy(answerParent);
    slot.SetName(fmt::format("Answer - {}", number));
    slot.SetActive(true);
    answerTransforms.emplace_back(slot);
  }
  FitSlots();
  ShowCount(0);
}

// `differenceCount` is zero-based and must be below the number of slots, or `at` throws. If find 2
// of 5 lands before find 1, the text goes to 3/5 and stays there when find 1 lands, instead of
// falling back to 2/5.
void Answers::FindAnswer(int differenceCount, Callback callback) {
  Node& trueIcon = *answerTransforms.at(differenceCount)->Require<Answer>().trueIcon;
  trueIcon.SetActive(true);
  trueIcon.SetLocalScale(0);
  Tween::Sequence(trueIcon)
      .Append(Tween::Scale(trueIcon, kPopScale, kPopUpSeconds).Ease(Ease::OutSine))
      .Append(Tween::Scale(trueIcon, 1, kPopDownSeconds).Ease(Ease::InSine));

  // A short flight can overtake the long one of the find before it.
  ShowCount(std::max(shownCount, differenceCount + 1));
  // Tests the find's own number and not the shown count, so an earlier find that lands late does
  // not start the sequence again.
  if (differenceCount + 1 == answerCount) StartRoutine(PlayAllFound(std::move(callback)));
}

void Answers::ColorAllCircles() {
  StartRoutine(OrderAndColorCircles());
}

// The slots shrink only when they would not fit at full size. In a width of 1000, ten slots could
// be (1000 - 180 - 90) / 10 = 73 wide, are capped at 62, and the bar becomes 890. Fifteen slots
// get 680 / 15, about 45, and the bar fills the 1000. The `max` avoids a division by zero before
// there are slots.
void Answers::FitSlots() const {
  const float spacing = SlotSpacing(answerCount);
  const float gaps = spacing * (answerCount - 1);
  const float room = RectOf(*this).Size().x - kSlotInsets.Total().x - gaps;
  const float slotSize = std::min(kLargestSlot, room / std::max(answerCount, 1));
  answerParent->Require<GridLayout>().SetOptions({.cellSize = Vec2(slotSize), .spacing = {spacing, 0}, .rows = 1});
  RectOf(*bar).SetLength(Axis::X, slotSize * answerCount + gaps + kSlotInsets.Total().x);
}

void Answers::ShowCount(int count) {
  shownCount = count;
  progressText->SetText(fmt::format("{}/{}", count, answerCount));
}

Routine Answers::OrderAndColorCircles() {
  co_await NextFrame();
  orderedOriginalCircles = CirclesFromLeft(true);
  orderedAlternativeCircles = CirclesFromLeft(false);
  for (const auto* circles : {&orderedOriginalCircles, &orderedAlternativeCircles}) {
    for (const Ref<Node>& circle : *circles) circle->Require<AnswerCircle>().ColorTween(activeColor, kGlowSeconds);
  }
}

// The waits between slots are shorter than a pulse, so the pulses overlap as a wave. With five
// slots and a pulse of 0.2, a slot starts every 0.06 seconds and the final wait takes 0.5, so the
// callback comes after about 0.8 seconds. That wait of 2.5 pulses outlasts the last slot, which
// needs two.
Routine Answers::PlayAllFound(Callback callback) {
  const float pulse = FindsEraseTheDifference() ? kPulseSecondsWithoutRings : kPulseSeconds;
  for (int slot = 0; slot < answerCount; ++slot) {
    co_await WaitSeconds(pulse * kPulsesBetweenSlots);
    PulseSlot(slot, pulse);
    PulseCircle(orderedOriginalCircles, slot, activeColor, pulse);
    PulseCircle(orderedAlternativeCircles, slot, activeColor, pulse);
  }
  co_await WaitSeconds(pulse * kPulsesAfterLastSlot);

  if (CurrentCircleVersion() == CircleVersion::TappedCopyOnly) {
    for (const Ref<Node>& circle : orderedOriginalCircles) {
      if (circle) circle->Require<AnswerCircle>().FadeOut(kRingFadeSeconds, 0);
    }
    // Slightly longer than the fade, so the rings are gone when the callback runs.
    co_await WaitSeconds(kRingFadeWait);
  }
  CallIfSet(callback);
}

void Answers::PulseSlot(int slot, float seconds) const {
  Node& trueIcon = *answerTransforms.at(slot)->Require<Answer>().trueIcon;
  Image& image = trueIcon.Require<Image>();
  Tween::Sequence(trueIcon)
      .Append(Tween::Scale(trueIcon, kPopScale, seconds))
      .Join(TweenColor(image, activeColor, seconds))
      .Append(Tween::Scale(trueIcon, 1, seconds))
      .Join(TweenColor(image, defaultColor, seconds));
}

// The outer node keeps the full width, which `FitSlots` reads as its limit while it resizes only
// the inner bar. The slot template hangs on the outer node and not on "Slots", so the grid does
// not lay it out.
Answers& AddAnswers(Node& parent, const Place& place) {
  Node& node = AddRect(parent, "Answers", place);
  Answers& answers = node.Add<Answers>();
  const Vec2 size = RectOf(node).Size();
  Node& bar = AddPanel(node, "Bar", Place::Center(size), size.y / 2, Palette::kSurface).GetNode();
  answers.bar = bar;
  answers.answerParent = AddRect(bar, "Slots", Place::Stretch(kSlotInsets));
  answers.answerParent->Add<GridLayout>();
  answers.regularAnswer = AddSlotTemplate(node);
  answers.progressText = AddThemedLabel(bar, "Progress", Place::Right({-kBarPadding / 2, 0}, {kCountWidth, size.y}),
                                        UIFont::ExtraBold48, Palette::kAccent);
  return answers;
}

}  // namespace Glimmet::Pexo
