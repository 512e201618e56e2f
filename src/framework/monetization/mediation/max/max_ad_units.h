#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "framework/monetization/mediation/base_amazon_interpreter.h"
#include "platform/mediation/mediation_sdk.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// The ad units of one format: a single one, or alternatives that loads try in turn after failures, with a pause only
/// after each full pass.
class AdUnitList {
 public:
  /// An empty list holds one empty ad unit.
  explicit AdUnitList(std::vector<std::string> ids);

  const std::vector<std::string>& Ids() const { return ids; }
  /// The unit that the next load goes to, after `requestCount` failed loads in a row.
  const std::string& Active(int requestCount) const;
  /// The one that receives the pre-bid.
  const std::string& Last() const { return ids.back(); }
  /// 0 inside a pass, else 2^min(passes, 7) + 5 seconds.
  float RetryInterval(int requestCount) const;
  /// The first unit for which `isReady` holds, asked in order; empty when none.
  std::string FirstReady(const std::function<bool(const std::string&)>& isReady) const;

 private:
  std::vector<std::string> ids;
};

/// What a controller reads of the SDK's ad information, with empty texts and zeros when there is none.
struct AdFacts {
  explicit AdFacts(const Platform::MediationAdInfo* info);

  std::string networkName;
  std::string networkPlacement;
  std::string creativeIdentifier;
  double revenue = 0;
  int64_t latencyMillis = 0;
  /// Revenue x 1000, as the formats' base classes count it.
  float Ecpm() const { return static_cast<float>(revenue * 1000); }
};

/// The price floor and ceiling as the SDK's extra parameters take them.
std::string PriceText(double price);

/// One bid request of the pre-bidding routine.
struct PrebidPlan {
  std::string slotId;
  /// Waits before asking anyway; the n-th wait is 2^n - 1 seconds.
  int tryLimit = 5;
  std::function<void()> request;
};

/// Waits for the pre-bidding SDK, at most the plan's waits, then sends the request once. The caller reads the slot,
/// the routine's first step, and starts none for an empty one.
Routine AmazonRequest(std::shared_ptr<BaseAmazonInterpreter> amazon, PrebidPlan plan);

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
