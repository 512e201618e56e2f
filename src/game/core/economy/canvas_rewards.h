#pragma once

#include <vector>

#include "game/core/economy/chest_economy.h"
#include "game/services/analytics/currency_change.h"
#include "game/ui/base/ui_canvas.h"

namespace Glimmet {
class Image;
class Label;
}  // namespace Glimmet

namespace Glimmet::Pexo {

enum class RewardsState { None = 0, Regular = 1, WelcomeGift = 3, Auto = 4, Owes = 5 };

/// Pays out hints: a full chest, the welcome gift, or what is owed. It is the panel `Rewards`.
///
/// Hints are owed from the moment they are earned. Each flying shard moves its share from the debt to the balance in
/// one frame, so a payment that is cut short leaves the rest owed. The payment is in `canvas_rewards_payment.cpp`.
class CanvasRewards : public UICanvas {
 public:
  static CanvasRewards& Get();

  /// The chest at that regular level, with the explorer levels added.
  static ChestProgress GetRegularRewardProgression(int level);
  /// Here the caller adds the explorer levels.
  static int GetTotalChestsOpened(int level);
  static int GetRegularRewardOrder();
  static int GetHowManyLevelsLeftForNextReward();
  /// The hints in the chest that is filling, or that opens at the current level.
  static int GetCurrentRegularRewardAmount();
  /// What this opening of the canvas pays.
  int GetCurrentRewardAmount() const;

  /// Takes what is added to each chest from the stored segment. Call it right after a won level's hints became owed.
  static void EconomyAdjustment();
  /// Recomputes that segment, at the chest levels that call for it.
  static void UpdateEconomySegment();

  RewardsState GetRewardsState() const { return rewardsState; }
  void SetRewardsState(RewardsState state) { rewardsState = state; }

  /// Brings in the reward: a chest then waits for a claim, and anything else is paid at once.
  void ShowRewards();
  void ClaimActions();
  void ClaimX2Actions();
  void ExitClaimButtons() const;

  /// Paid in the state `Auto`.
  int autoHintAmount = 0;

 private:
  friend CanvasRewards& AddCanvasRewards(Node& parent);

  struct HintShard {
    int value = 0;
    /// What its credit takes off the debt.
    int debt = 0;
    bool isLast = false;
  };

  void EarlyInit() override { SetCanvasIdentity(CanvasName::Rewards); }
  void OnOpenStart(MenuName menuName) override;
  void OnCloseStart() override;

  static Routine OpenWelcomeGift();
  Routine Show();
  Routine ClaimX2Animation(int hintAmount, GameCurrencyChangeReason reason);
  Routine ClaimAnimation(int hintAmount, GameCurrencyChangeReason reason);
  Routine MoveHintShards(int hintAmount, int debt, GameCurrencyChangeReason reason);
  Routine FlyShard(HintShard shard, GameCurrencyChangeReason reason);
  int DebtOfThisPayment() const;
  void ShowChest(bool isShown) const;
  void ShowCount(int hints) const;
  void FinishPayment() const;

  /// The group in the middle: the glow, the icon that the shards copy, and the count.
  Ref<Node> hintIconParent;
  Ref<Image> hintIconOnly;
  Ref<Label> hintCount;
  Ref<Node> glow;
  /// Shown behind the icon for a chest.
  Ref<Node> openChest;

  RewardsState rewardsState = RewardsState::None;
  std::vector<Ref<Node>> hintShards;
};

CanvasRewards& AddCanvasRewards(Node& parent);

}  // namespace Glimmet::Pexo
