#pragma once

#include "framework/data/remote_config/base_remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end of a build without the remote-configuration SDK: its fetch has failed at once, and it tells nobody.
class RemoteConfigManagerPlaceholder : public GameData::Internal::BaseRemoteConfigManager {
 public:
  void Init() override { SetFetchStatus(false); }
  void Fetch() override {}

 protected:
  std::optional<std::string> GetValueInternal(std::string_view key) const override {
    return GetDefaultValue(key).value_or("");
  }
  std::string SerializeLastFetchedValues() const override { return GameData::SerializeValues(LastFetched()); }
};

}  // namespace Glimmet::Vorn::Ostrel::Data
