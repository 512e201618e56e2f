/*
 * Keeps the player's stated name and address in the device's store and the login token in memory
 * only. A token or a stored address alone counts as an earlier sign-in; a name does not.
 */
#include "framework/support/zendesk/zendesk_auth_handler.h"

#include "engine/store/store.h"
#include "framework/support/zendesk/zendesk_core.h"

namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk {
namespace {

constexpr std::string_view kNameKey = "OSK.FAQ.UserName";
constexpr std::string_view kMailKey = "OSK.FAQ.UserMail";

}  // namespace

void ZendeskAuthHandler::Init(const Ref<ZendeskCore>& zendeskCore, std::string locale) {
  core = zendeskCore;
  localeCode = std::move(locale);
}

bool ZendeskAuthHandler::IsUserAuthenticatedBefore() const {
  return !jwtToken.empty() || !GetUserEmail().empty();
}

std::string ZendeskAuthHandler::GetUserName() const {
  return Store::GetString(kNameKey);
}

std::string ZendeskAuthHandler::GetUserEmail() const {
  return Store::GetString(kMailKey);
}

void ZendeskAuthHandler::StoreUserInfo(const std::string& email, const std::string& name) {
  Store::SetString(kMailKey, email);
  Store::SetString(kNameKey, name);
}

// An empty address is what IsUserAuthenticatedBefore takes as none. The token is not touched here,
// so a player who has one still counts as authenticated.
void ZendeskAuthHandler::DeleteUserInfo() {
  Store::SetString(kMailKey, "");
  Store::SetString(kNameKey, "");
}

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support::Zendesk
