#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "framework/support/zendesk/zendesk_models.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {

/// The help-desk client's core: it starts the client against the service, keeps the settings that the service
/// answered, and carries every request. Answers arrive on the main thread; one that cannot be read is an error answer,
/// never an exception.
class ZendeskCore : public Component {
 public:
  using Json = nlohmann::json;
  using JsonCallback = std::function<void(const ZendeskResponse<Json>&)>;

  /// Asks the service for the app's settings. `locale` is the language that the client would like.
  Routine InitializeCore(std::string url, std::string appId, std::string clientId, std::string locale,
                         std::function<void(const ZendeskResponse<ZendeskSettings>&)> callback);

  /// One request under the base address, answered with the JSON object of the reply.
  Routine Request(std::string method, std::string path, std::string body, JsonCallback callback);

  const std::string& BaseUrl() const { return baseUrl; }
  const ZendeskSettings& Settings() const { return settings; }
  bool IsInitialized() const { return isInitialized; }

 private:
  std::string baseUrl;
  std::string appId;
  std::string clientId;
  ZendeskSettings settings;
  bool isInitialized = false;
};

/// Reads the service's JSON answers; each throws a `nlohmann::json::exception` on a record of the wrong shape.
ZendeskSettings ReadSettings(const nlohmann::json& json);
ZendeskCategory ReadCategory(const nlohmann::json& json);
ZendeskSection ReadSection(const nlohmann::json& json);
ZendeskArticle ReadArticle(const nlohmann::json& json);
ZendeskUser ReadUser(const nlohmann::json& json);

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
