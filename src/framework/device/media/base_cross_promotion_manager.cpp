#include "framework/device/media/base_cross_promotion_manager.h"

#include <algorithm>

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel {
namespace {

/// FNV-1a: unsigned, so its remainder is never negative.
uint32_t StableHash(std::string_view text) {
  uint32_t hash = 2166136261U;
  for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
  return hash;
}

BaseCrossPromotionManager& Service() {
  return Core::Internal::ReflectionHelper::SharedInstance<BaseCrossPromotionManager>();
}

}  // namespace

bool BaseCrossPromotionManager::IsCollected(const std::string& bundleId) {
  const std::vector<std::string> collected = Split(Glimmet::Store::GetString(COLLECTED_REWARDS_KEY), ',');
  return std::ranges::find(collected, bundleId) != collected.end();
}

CrossPromotionAction BaseCrossPromotionManager::ActionOf(const std::string& bundleId) const {
  if (_actions.empty()) return {};
  return _actions[StableHash(bundleId) % _actions.size()];
}

std::vector<CrossPromotionItem> BaseCrossPromotionManager::GetCrossPromotionList() const {
  const std::vector<Core::AppRelatedIds>& apps = Core::OstrelData::Instance().AllAppRelatedIds;
  if (apps.empty()) {
    Core::Log::Error(Tag::CROSSPROMO, "App related ids are not set");
    return {};
  }
  const bool isAndroid = SystemInfo::CurrentPlatform() == RuntimePlatform::Android;
  const auto& icons = Core::ResourceData::Instance().AppIconData;
  std::vector<CrossPromotionItem> items;
  for (const Core::AppRelatedIds& app : apps) {
    const std::string id = isAndroid ? app.androidBundleId : app.iOSbundleId;
    CrossPromotionItem item{.BundleId = id, .Name = app.appName, .RewardText = ActionOf(id).ActionText};
    // Icons are listed by the other platform's id on every platform.
    if (const std::string* icon = icons.Find(app.iOSbundleId)) item.Icon = *icon;
    item.Status = !IsAppInstalled(id) ? CrossPromotionItemStatus::NotInstalled
                  : IsCollected(id)   ? CrossPromotionItemStatus::Collected
                                      : CrossPromotionItemStatus::InstalledButNotCollected;
    items.push_back(std::move(item));
  }
  return items;
}

void BaseCrossPromotionManager::CollectReward(const std::string& bundleId) {
  if (IsCollected(bundleId)) {
    Core::Log::Warning(Tag::CROSSPROMO, "Reward already collected for " + bundleId);
    return;
  }
  Glimmet::Store::SetString(COLLECTED_REWARDS_KEY, Glimmet::Store::GetString(COLLECTED_REWARDS_KEY) + bundleId + ",");
  Glimmet::Store::Save();
  SafeInvoke(ActionOf(bundleId).Action);
}

void CrossPromotionManager::Init() {
  Service();
}

std::vector<CrossPromotionItem> CrossPromotionManager::GetCrossPromotionList() {
  return Service().GetCrossPromotionList();
}

void CrossPromotionManager::ShowDownloadPopup(const std::string& bundleId) {
  Service().ShowPopup(bundleId);
}

void CrossPromotionManager::CollectReward(const std::string& bundleId) {
  Service().CollectReward(bundleId);
}

void CrossPromotionManager::SetPromotionActions(std::vector<CrossPromotionAction> actions) {
  Service().SetPromotionActions(std::move(actions));
}

}  // namespace Glimmet::Vorn::Ostrel
