#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {

class ZendeskCore;

/// Who the player is to the help desk: an anonymous identity (a stated name and address, kept on the device) or a
/// token of the game's own login.
class ZendeskAuthHandler : public Component {
 public:
  void Init(const Ref<ZendeskCore>& core, std::string localeCode);

  bool IsUserAuthenticatedBefore() const;
  std::string GetUserName() const;
  std::string GetUserEmail() const;
  void SetToken(std::string token) { jwtToken = std::move(token); }
  void StoreUserInfo(const std::string& email, const std::string& name);
  void DeleteUserInfo();

  const std::string& LocaleCode() const { return localeCode; }

 private:
  Ref<ZendeskCore> core;
  std::string localeCode;
  std::string jwtToken;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
