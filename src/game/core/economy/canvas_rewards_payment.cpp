/*
 * Carries one payment of hints from the opening of the panel to its close. OnOpenStart chooses the
 * state, and Show and the claim methods turn it into an amount and a reason for ClaimAnimation.
 * From there MoveHintShards splits the amount, FlyShard credits each share, and FinishPayment
 * closes the panel. The state must not change while a payment runs, because the debt and the
 * closing steps read it again. Closing the canvas stops the routines, and shares not yet credited
 * keep whatever debt they carry.
 */
#include <algorithm>
#include <utility>

#include "engine/routine/tasks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/haptic_handler.h"
#include "game/core/buttons/button_hint.h"
#include "game/core/config/game_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/core/state/game_manager.h"
#include "game/ui/controls/notif_circle.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kShowDelay = 0.2f;
/// The pause between the steps of a payment, and between its shards.
constexpr float kBeat = 0.4f;
constexpr float kClaimButtonSlowness = 2;

constexpr float kDoubleSoundDelay = 0.3f;
constexpr float kDoubledGlowScale = 1.3f;
constexpr float kDoubledCountScale = 1.5f;

// However large the payment, no more shards than this fly, which bounds how long it takes.
constexpr int kMaxHintShardCount = 3;
constexpr float kGlowPulseScale = 1.1f;
constexpr float kGlowPulseSeconds = 0.28f;
/// In canvas units.
constexpr float kShardBend = 300;
constexpr float kShardFlightSeconds = 1;
// Shorter than the flight: the credit is made when the shrinking ends, 0.2 seconds before the
// shard arrives and is destroyed.
constexpr float kShardShrinkSeconds = 0.8f;
constexpr float kShardEndScale = 0.2f;
constexpr float kShardFadeSeconds = 0.2f;
constexpr float kShardFadeOutDelay = 0.7f;

// `Auto` is not chosen here. It comes through SetRewardsState, and since each opening overwrites
// the state, it has to be set after OnOpenStart has run.
RewardsState StateForThisOpening() {
  if (GameManager::Instance->GetGameStatus() == GameStatus::MainMenu) return RewardsState::Owes;
  const bool isGiftLevel =
      int64_t{UserData::RegularLevel()} + UserData::ExplorerLevel() == *GameData::PEXO_welcome_gift_level;
  return isGiftLevel ? RewardsState::WelcomeGift : RewardsState::Regular;
}

void EnterClaimButton(ButtonName name) {
  UIManager::Instance->EnterButton(CanvasName::Rewards, name, kClaimButtonSlowness, UIManager::kButtonSortingOrderLow);
}

}  // namespace

void CanvasRewards::OnOpenStart(MenuName /*menuName*/) {
  StopAllRoutines();
  rewardsState = StateForThisOpening();
  // Show brings these three in itself, later than the rest of the canvas.
  AddOpenException(Button(ButtonName::ClaimX2).GetUITransition());
  AddOpenException(Button(ButtonName::Claim).GetUITransition());
  AddOpenException(hintIconParent->Get<UITransition>());
  // The menu below must not be left while the dim is still fading in.
  background->Require<CanvasGroup>().SetBlocksRaycasts(true);
  ShowChest(rewardsState == RewardsState::Regular);
  ShowCount(GetCurrentRewardAmount());
  StartRoutine(rewardsState == RewardsState::WelcomeGift ? OpenWelcomeGift() : Show());
}

// A change of menu can close the canvas in the middle of a payment.
void CanvasRewards::OnCloseStart() {
  StopAllRoutines();
  // The list is emptied before the nodes go. A shard that finished its flight has already
  // destroyed its own node, hence the test.
  for (const Ref<Node>& shard : std::exchange(hintShards, {})) {
    if (shard) shard->Destroy();
  }
  ButtonHint::Get().RevertSortingOrder();
}

// Pays nothing itself. The gift is paid once ShowRewards starts Show.
Routine CanvasRewards::OpenWelcomeGift() {
  co_await WaitSeconds(kShowDelay);
  UIManager::Instance->OpenPopup(PopupName::WelcomeGift);
}

void CanvasRewards::ShowRewards() {
  StartRoutine(Show());
}

Routine CanvasRewards::Show() {
  co_await WaitSeconds(kShowDelay);
  hintIconParent->Require<UITransition>().Enter();
  // Read before the `Auto` branch clears autoHintAmount, which is what that state pays.
  const int amount = GetCurrentRewardAmount();
  if (rewardsState == RewardsState::Regular) {
    EnterClaimButton(ButtonName::ClaimX2);
    co_await WaitSeconds(kBeat);
    EnterClaimButton(ButtonName::Claim);
  } else if (rewardsState == RewardsState::WelcomeGift) {
    co_await ClaimAnimation(amount, GameCurrencyChangeReason::welcomeGift);
  } else if (rewardsState == RewardsState::Auto) {
    autoHintAmount = 0;
    co_await ClaimAnimation(amount, GameCurrencyChangeReason::iap);
  } else if (rewardsState == RewardsState::Owes) {
    co_await ClaimAnimation(amount, GameCurrencyChangeReason::owes);
  }
}

void CanvasRewards::ClaimActions() {
  ExitClaimButtons();
  // Only a chest waits for a claim. In any other state Show pays by itself, and a claim would
  // start a second payment.
  if (rewardsState != RewardsState::Regular) return;
  StartRoutine(ClaimAnimation(GetCurrentRewardAmount(), GameCurrencyChangeReason::chest_single));
}

void CanvasRewards::ClaimX2Actions() {
  ExitClaimButtons();
  if (rewardsState != RewardsState::Regular) return;
  StartRoutine(ClaimX2Animation(2 * GetCurrentRewardAmount(), GameCurrencyChangeReason::chest_double));
}

void CanvasRewards::ExitClaimButtons() const {
  for (const ButtonName name : {ButtonName::ClaimX2, ButtonName::Claim}) {
    UIManager::Instance->ExitButton(CanvasName::Rewards, name, false);
  }
}

// `hintAmount` is already doubled. The text changes at the peak of the pulse, after 0.4 seconds: a
// chest of 5 grows as x5 and shrinks back as x10. The glow's two loops last as long as the pulse,
// 0.8 seconds.
Routine CanvasRewards::ClaimX2Animation(int hintAmount, GameCurrencyChangeReason reason) {
  AudioManager::Instance->PlaySound(SoundName::DoubleRewards, kDoubleSoundDelay);
  Tween::Scale(glow, kDoubledGlowScale, kBeat).Loops(2, LoopType::Yoyo);
  const Tween pulse = Tween::Sequence(hintCount)
                          .Append(Tween::Scale(hintCount->GetNode(), kDoubledCountScale, kBeat))
                          .AppendCallback([=, this] { ShowCount(hintAmount); })
                          .Append(Tween::Scale(hintCount->GetNode(), 1, kBeat));
  co_await pulse;
  co_await ClaimAnimation(hintAmount, reason);
}

Routine CanvasRewards::ClaimAnimation(int hintAmount, GameCurrencyChangeReason reason) {
  const int debt = DebtOfThisPayment();
  // A negative adjustment can bring a chest to zero or below. No shard would fly then, so the debt
  // is cleared here and the panel still closes.
  if (hintAmount <= 0) {
    UserData::RemoveOwe(debt);
    FinishPayment();
    co_return;
  }
  UIManager& ui = *UIManager::Instance;
  co_await WaitSeconds(kBeat);
  AudioManager::Instance->PlaySound(SoundName::HintShard);
  // The shards fly to the badge on this button, so the first one waits until the button has
  // entered.
  co_await Tasks::FromCallback([&ui](Callback entered) {
    ui.EnterButton(CanvasName::BottomArea, ButtonName::Hint, 1, UIManager::kButtonSortingOrderHigh, std::move(entered));
  });
  co_await MoveHintShards(hintAmount, debt, reason);
  co_await Tasks::FromCallback(
      [&ui](Callback exited) { ui.ExitButton(CanvasName::BottomArea, ButtonName::Hint, true, std::move(exited)); });
  FinishPayment();
}

// For a chest this is the amount recorded when the level was won, not the amount now paid, since
// the adjustment may have changed in between. `Auto` hints were never added to the debt, so they
// take nothing off it.
int CanvasRewards::DebtOfThisPayment() const {
  if (rewardsState == RewardsState::Regular) return ChestEconomy::OwedForChest();
  return rewardsState == RewardsState::Auto ? 0 : std::max(GetCurrentRewardAmount(), 0);
}

// Splits the payment and the debt side by side; the last shard takes all the debt that is left, so
// the two need not be equal. Paying 5 against a debt of 8 sends shards of 2, 2 and 1 that clear 2,
// 2 and 4. A doubled 10 against a debt of 5 sends 4, 3 and 3 that clear 4, 1 and 0.
Routine CanvasRewards::MoveHintShards(int hintAmount, int debt, GameCurrencyChangeReason reason) {
  for (const int value : SplitIntoShards(hintAmount, kMaxHintShardCount)) {
    hintAmount -= value;
    const bool isLast = hintAmount == 0;
    const HintShard shard{value, isLast ? debt : std::min(value, debt), isLast};
    debt -= shard.debt;

    ShowCount(hintAmount);
    // A pulse lasts 0.56 seconds but shards start 0.4 seconds apart, so the previous pulse may
    // still be running.
    Tween::KillAll(glow);
    Tween::Sequence(glow)
        .Append(Tween::Scale(glow, kGlowPulseScale, kGlowPulseSeconds))
        .Append(Tween::Scale(glow, 1, kGlowPulseSeconds));
    // The last shard is awaited, because ClaimAnimation goes on to send the button away and close
    // the panel. The earlier ones run as routines of their own, so that flights overlap.
    if (isLast) {
      co_await FlyShard(shard, reason);
    } else {
      StartRoutine(FlyShard(shard, reason));
      co_await WaitSeconds(kBeat);
    }
  }
}

/// Ends when the hint button's badge has shown the credit.
Routine CanvasRewards::FlyShard(HintShard shard, GameCurrencyChangeReason reason) {
  // Kept in hintShards so that OnCloseStart can destroy a shard caught in flight.
  const Ref<Node> node = hintShards.emplace_back(hintIconOnly->GetNode().Copy(hintIconParent));
  auto& image = node->Require<Image>();
  image.SetAlpha(0);
  TweenAlpha(image, 1, kShardFadeSeconds);
  TweenAlpha(image, 0, kShardFadeSeconds).Delay(kShardFadeOutDelay);
  if (shard.isLast) {
    // With the last shard gone the whole group in the middle fades as well, at the same pace as
    // the shard.
    TweenAlpha(hintIconParent->Require<CanvasGroup>(), 0, kShardFadeSeconds).Delay(kShardFadeOutDelay).BoundTo(node);
  }

  // The path bends through the midpoint between shard and badge, pushed sideways; the world scale
  // turns canvas units into world units.
  const Vec3 target = ButtonHint::Get().notifCircle->GetNode().Position();
  const Vec3 bend =
      (node->Position() + target) / 2.0f + Vec3(kShardBend, 0, 0) * hintIconParent->Parent()->WorldScale();
  Tween::Path(node, {bend, target}, kShardFlightSeconds).OnComplete([node] {
    HapticHandler::Instance->Vibrate(HapticReason::FindDiff);
    node->Destroy();
  });
  co_await Tween::Scale(node, kShardEndScale, kShardShrinkSeconds);

  // No pause may come between these two steps. A routine stopped before them leaves the full share
  // owed, and one stopped between them would lose it.
  UserData::RemoveOwe(shard.debt);
  co_await Tasks::FromCallback(
      [&](Callback shown) { ButtonHint::Get().AddHint(shard.value, reason, true, std::move(shown)); });
}

void CanvasRewards::ShowCount(int hints) const {
  hintCount->SetText(hints < 1 ? "" : fmt::format("x{}", hints));
}

// The panel is closed last, because closing stops the routines of this canvas, including the one
// that called this.
void CanvasRewards::FinishPayment() const {
  UIManager& ui = *UIManager::Instance;
  if (rewardsState == RewardsState::Regular) CanvasRegularLevelEnd::Get().OnRegularRewardsReturn();
  if (rewardsState == RewardsState::WelcomeGift) ui.CloseCanvas(CanvasName::BackgroundUnclosable);
  ui.ClosePanel(PanelName::Rewards);
}

}  // namespace Glimmet::Pexo
