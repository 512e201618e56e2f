#pragma once

#include <string>
#include <vector>

#include "engine/base/types/field_table.h"
#include "framework/core/json/serializable_dictionary.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// How one ad format's eCPM flow moves its ceiling and floor: the remote record "OSK_flow_" + the format in lower
/// case. A member that the record lacks keeps its default.
class FlowConfig {
 public:
  float GetCeilingFactor() const { return ceiling_factor; }
  float GetMinimumCeiling() const { return minimum_ceiling; }
  /// In seconds.
  float GetOutSessionTimeLimit() const { return out_session_time_limit * 60; }
  /// In whole seconds.
  int64_t GetInSessionTimeLimit() const;
  const Tools::SerializableDictionary<int>& GetNetworkHardCaps() const { return network_hard_caps; }
  /// 0 for a network without a cap.
  int GetNetworkHardCapForNetwork(std::string_view network) const;
  /// 0 at or beyond the end of the list.
  float GetMinimumFloorFactorForIndex(size_t index) const;

  /// In minutes, as the record gives them.
  float ceiling_factor = 5;
  float minimum_ceiling = 0.25F;
  float out_session_time_limit = 120;
  float in_session_time_limit = 60;
  Tools::SerializableDictionary<int> network_hard_caps;
  std::vector<float> floor_factors;

  GLIMMET_FIELDS(FlowConfig, GLIMMET_FIELD(ceiling_factor), GLIMMET_FIELD(minimum_ceiling),
                 GLIMMET_FIELD(out_session_time_limit), GLIMMET_FIELD(in_session_time_limit),
                 GLIMMET_FIELD(network_hard_caps), GLIMMET_FIELD(floor_factors));
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
