#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/data/revenue/revenue_type.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// One set of stored revenue figures, in US dollars. Milestones are tested against its sums, which is why they stay
/// in single precision and are always added up in the same order.
class RevenueLedger {
 public:
  /// Loads the figures whose keys end in `suffix`.
  explicit RevenueLedger(std::string_view suffix);

  /// What the store holds now.
  static float Recorded(RevenueType type, std::string_view suffix);

  void Add(RevenueType type, float revenue);

  float Of(RevenueType type) const { return figures.at(type); }
  float AdTotal() const { return Of(RevenueType::Banner) + Of(RevenueType::Inter) + Of(RevenueType::Rewarded); }
  float Total() const { return AdTotal() + Of(RevenueType::IAP); }

 private:
  std::string suffix;
  std::map<RevenueType, float> figures;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
