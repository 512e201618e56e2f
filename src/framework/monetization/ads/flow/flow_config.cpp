#include "framework/monetization/ads/flow/flow_config.h"

#include <algorithm>
#include <cmath>

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

int64_t FlowConfig::GetInSessionTimeLimit() const {
  // A remote limit too large for whole seconds, infinite or not a number, stays within them.
  constexpr double kMostSeconds = 9.2e18;
  const double seconds = static_cast<double>(in_session_time_limit) * 60;
  return std::isnan(seconds) ? 0 : static_cast<int64_t>(std::clamp(seconds, -kMostSeconds, kMostSeconds));
}

int FlowConfig::GetNetworkHardCapForNetwork(std::string_view network) const {
  const int* cap = network_hard_caps.Find(network);
  return cap ? *cap : 0;
}

float FlowConfig::GetMinimumFloorFactorForIndex(size_t index) const {
  return index < floor_factors.size() ? floor_factors[index] : 0;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
