#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/listener.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel {

GLIMMET_ENUM(CrossPromotionItemStatus, NotInstalled, InstalledButNotCollected, Collected);

/// One of the publisher's other applications, as the list shows it.
struct CrossPromotionItem {
  std::string BundleId;
  std::string Name;
  std::string RewardText;
  /// The sprite's name; empty without an icon.
  std::string Icon;
  CrossPromotionItemStatus Status = CrossPromotionItemStatus::NotInstalled;
};

/// The one-time reward for installing an application.
struct CrossPromotionAction {
  std::string ActionText;
  Callback Action;
};

/// The service that offers the publisher's other applications. The platform opens their store pages and tells which
/// are installed; the rest is the same everywhere.
class BaseCrossPromotionManager {
 public:
  static constexpr std::string_view COLLECTED_REWARDS_KEY = "OSK.CrossPromotionRewards";

  virtual ~BaseCrossPromotionManager() = default;
  virtual void ShowPopup(const std::string& bundleId) = 0;
  virtual bool IsAppInstalled(const std::string& bundleId) const = 0;

  std::vector<CrossPromotionItem> GetCrossPromotionList() const;
  void CollectReward(const std::string& bundleId);
  void SetPromotionActions(std::vector<CrossPromotionAction> actions) { _actions = std::move(actions); }

 private:
  /// The same action for the same id, throughout a run.
  CrossPromotionAction ActionOf(const std::string& bundleId) const;
  static bool IsCollected(const std::string& bundleId);

  std::vector<CrossPromotionAction> _actions;
};

class CrossPromotionManagerPlaceholder final : public BaseCrossPromotionManager {
 public:
  void ShowPopup(const std::string&) override {}
  bool IsAppInstalled(const std::string&) const override { return false; }
};

/// The publisher's other applications, each with a reward for installing it.
class CrossPromotionManager {
 public:
  static void Init();
  static std::vector<CrossPromotionItem> GetCrossPromotionList();
  static void ShowDownloadPopup(const std::string& bundleId);
  static void CollectReward(const std::string& bundleId);
  static void SetPromotionActions(std::vector<CrossPromotionAction> actions);
};

}  // namespace Glimmet::Vorn::Ostrel
