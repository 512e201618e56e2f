/*
 * Stands behind `BaseFacebookManager` where there is no social SDK to call. Events and login calls
 * end in `Refuse`, which writes one line to the log, and login and logout still answer their
 * callback.
 */
#pragma once

#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/log/log.h"
#include "framework/data/social/base_facebook_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end of a build without the social SDK: it logs each call, and nobody can log in.
class FacebookManagerPlaceholder : public GameData::Internal::BaseFacebookManager {
 public:
  void Init() override {}
  void LogEvent(const std::string& name) override { Refuse("log " + name + " event to"); }
  void LogIAPEvent(const std::string& name, float, const std::string&) override { LogEvent(name); }
  void LogAdImpression(float) override { LogEvent("ad impression"); }
  void Login(GameData::LoginCallback callback) override {
    Refuse("login to");
    // The same empty id that a failed login gives, so the caller needs no case of its own for this
    // back-end.
    CallIfSet(callback, "");
  }
  void Logout(const Callback& callback) override {
    Refuse("logout from");
    CallIfSet(callback);
  }
  void GetUserNameAndPicture(GameData::ProfileCallback) override {
    throw std::logic_error("There is no profile without the social SDK");
  }
  bool IsLoggedIn() const override { return false; }

 private:
  // `what` ends in its own preposition: "login to" gives "Cannot login to Facebook SDK. Reason:
  // Placeholder".
  static void Refuse(std::string_view what) {
    Core::Log::Info(Tag::DATA, fmt::format("Cannot {} Facebook SDK. Reason: Placeholder", what));
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Data
