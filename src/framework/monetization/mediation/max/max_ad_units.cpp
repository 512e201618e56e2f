/*
 * Picks ad units from the caller's count of failed loads, and holds a bid request back while the
 * pre-bidding SDK starts. The list keeps no progress of its own, so the same count gives the same
 * unit and pause.
 */
#include "framework/monetization/mediation/max/max_ad_units.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings/number_text.h"
#include "engine/routine/wait.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {
namespace {

constexpr int kLongestPause = 7;
constexpr float kPauseBase = 5;

}  // namespace

AdUnitList::AdUnitList(std::vector<std::string> ids) : ids(std::move(ids)) {
  // The parameter has been moved from and hides the member, hence this->. The added entry keeps
  // Active and RetryInterval from dividing by zero.
  if (this->ids.empty()) this->ids.emplace_back();
}

const std::string& AdUnitList::Active(int requestCount) const {
  return ids[static_cast<size_t>(std::max(requestCount, 0)) % ids.size()];
}

float AdUnitList::RetryInterval(int requestCount) const {
  const int count = static_cast<int>(ids.size());
  const int failures = std::max(requestCount, 0);
  if (failures % count != 0) return 0;
  // With 3 units, 1 or 2 failures give 0, 3 give 7 seconds, 6 give 9, and full passes from 21 on
  // give 133.
  return std::exp2f(static_cast<float>(std::min(failures / count, kLongestPause))) + kPauseBase;
}

std::string AdUnitList::FirstReady(const std::function<bool(const std::string&)>& isReady) const {
  const auto found = std::find_if(ids.begin(), ids.end(), isReady);
  return found == ids.end() ? std::string() : *found;
}

AdFacts::AdFacts(const Platform::MediationAdInfo* info) {
  if (!info) return;
  networkName = info->networkName;
  networkPlacement = info->networkPlacement;
  creativeIdentifier = info->creativeIdentifier;
  revenue = info->revenue;
  latencyMillis = info->latencyMillis;
}

std::string PriceText(double price) {
  return NumberText(price);
}

Routine AmazonRequest(std::shared_ptr<BaseAmazonInterpreter> amazon, PrebidPlan plan) {
  int tryCount = 0;
  while (!amazon->IsInitialized() && tryCount < plan.tryLimit) {
    // Five tries wait 0, 1, 3, 7 and 15 seconds, 26 in all.
    co_await WaitRealSeconds(std::exp2f(static_cast<float>(tryCount)) - 1);
    ++tryCount;
  }
  plan.request();
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
