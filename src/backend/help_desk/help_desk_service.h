#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/message.h"

namespace Glimmet::Backend {

/// The help desk that the FAQ reads: the app's settings, and the help center's categories, sections and articles in
/// each locale that its folder holds, one JSON file a locale ("en-us.json"). Ids are 64-bit. In an article's body and
/// address, "{help_center}" stands for the address by which the request reached the service, and in its body
/// "{support_mail}" for the support address that the service is given.
class HelpDeskService {
 public:
  struct Identity {
    std::string appId;
    std::string clientId;
    /// Where the articles send the player's mail.
    std::string supportMail;
  };

  /// A folder that is missing or unreadable gives a help center without articles.
  HelpDeskService(const std::filesystem::path& folder, Identity identity);

  Response Answer(const Request& request, std::string_view pathBelowRoute) const;

 private:
  Response Settings(const Request& request) const;
  Response HelpCenter(const Request& request, std::string_view path) const;
  /// The locale that was asked for when the help center has it, else its default.
  std::string Served(const std::string& locale) const;

  Identity identity;
  /// By locale code.
  std::map<std::string, nlohmann::json, std::less<>> centers;
};

}  // namespace Glimmet::Backend
