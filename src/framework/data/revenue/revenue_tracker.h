#pragma once

#include <string>
#include <string_view>

#include "engine/base/listener.h"
#include "framework/data/revenue/revenue_type.h"
#include "framework/monetization/ad_types.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The money that this install has earned, in US dollars, and the milestone events that it sets off.
///
/// Beside the plain ledger it keeps two equalized ones, which weigh each amount by a factor for the install's age so
/// that young and old installs compare. Main thread only.
class RevenueTracker {
 public:
  /// The ledgers, by the endings of their stored keys and their events.
  static constexpr std::string_view kDefaultRevenueType = "";
  static constexpr std::string_view kEqualizedZerothDayRevenueType = "_Eq0";
  static constexpr std::string_view kEqualizedThirdDayRevenueType = "_Eq3";

  /// Gets the type, the new plain total and the amount added.
  using ChangedListener = Listener<RevenueType, float, float>;
  using AddedListener = Listener<RevenueType, float>;

  static void Init();

  /// One paid impression of a banner, an interstitial or a rewarded ad. `ecpm` is for a thousand; a negative one, or
  /// one that is no finite number, is dropped.
  static void AddAdRevenue(float ecpm, Monetization::AdType adType);
  static void AddIAPRevenue(float revenue);

  static float GetTotalRevenue();
  static float GetTotalAdRevenue();
  static float GetTotalPurchased();
  static float GetBannerRevenue();
  static float GetInterRevenue();
  static float GetRewardedRevenue();
  /// What the store holds for one of the ledgers above.
  static float GetBannerRevenueRecorded(std::string_view calcType);
  static float GetInterRevenueRecorded(std::string_view calcType);
  static float GetRewardedRevenueRecorded(std::string_view calcType);

  static void AddRevenueChangedListener(ChangedListener listener);
  static void RemoveRevenueChangedListener(const ChangedListener& listener);
  static void AddRevenueAddedListener(AddedListener listener);
  static void RemoveRevenueAddedListener(const AddedListener& listener);

  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
