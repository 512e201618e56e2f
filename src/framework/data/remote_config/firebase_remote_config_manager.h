#pragma once

#include "framework/data/remote_config/base_remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end over the remote-configuration SDK. It fetches once at start-up, and again when the application is
/// paused more than "OSK_rc_fetch_interval" whole hours after the last fetch.
class FirebaseRemoteConfigManager : public GameData::Internal::BaseRemoteConfigManager {
 public:
  void Init() override;
  void Fetch() override;

 protected:
  std::optional<std::string> GetValueInternal(std::string_view key) const override;
  std::string SerializeLastFetchedValues() const override;

 private:
  void OnFetchAnswered();
  void PeriodicFetch(bool paused);
};

}  // namespace Glimmet::Vorn::Ostrel::Data
