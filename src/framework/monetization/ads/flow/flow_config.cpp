#include "framework/monetization/ads/flow/flow_config.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

int FlowConfig::GetNetworkHardCapForNetwork(std::string_view network) const {
  const int* cap = network_hard_caps.Find(network);
  return cap ? *cap : 0;
}

float FlowConfig::GetMinimumFloorFactorForIndex(size_t index) const {
  return index < floor_factors.size() ? floor_factors[index] : 0;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
