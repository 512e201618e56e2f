/*
 * Carries the framework's social calls to the platform's SDK and keeps the stored user id in step
 * with the SDK's session. `Login` either confirms the session at once or starts a login whose
 * answer goes through `OnLoginAnswered`. Both ways report to analytics before the caller's
 * callback runs. Analytics events read the stored id when they are sent, so the order of `SetFBID`
 * and the report decides which id they carry.
 */
#include "framework/data/social/facebook_sdk_manager.h"

#include "engine/scene/time.h"
#include "framework/core/log/log.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/social/facebook_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

using Core::Log;
using Core::UserData;
using GameData::FacebookLoginStatus;
using Sdk = Platform::Sdk<Platform::SocialSdk>;

// The SDK calls this without a result, so the outcome is read from the SDK itself. The app is
// activated only once it is initialized.
void OnInitialized() {
  if (Sdk::Get().IsInitialized()) {
    Sdk::Get().ActivateApp();
  } else {
    Log::Info(Tag::FB, "Failed to initialize Facebook SDK");
  }
}

// The enum's number is what is sent: 1 for a login, -1 for a failure, 0 when the session already
// stood.
void ReportLogin(FacebookLoginStatus status) {
  GameData::Analytics::LogEvent("facebook_login", {{"status", static_cast<int>(status)}, {"id", UserData::GetFBID()}});
}

void OnLoginAnswered(const GameData::LoginCallback& callback) {
  if (Sdk::Get().IsLoggedIn()) {
    const std::string id = Sdk::Get().UserId();
    // Stored before the report, so that the event carries the id of the user who has just logged
    // in.
    UserData::SetFBID(id);
    ReportLogin(FacebookLoginStatus::Succeeded);
    CallIfSet(callback, id);
    Log::Info(Tag::FB, "Facebook login succeeded" + id);
  } else {
    // Reported before the id is cleared, so a failure is sent with the id that was stored until
    // now.
    ReportLogin(FacebookLoginStatus::Failed);
    UserData::SetFBID("");
    CallIfSet(callback, "");
    Log::Info(Tag::FB, "Facebook login failed");
  }
}

}  // namespace

void FacebookSDKManager::Init() {
  if (Sdk::Get().IsInitialized()) {
    Log::Info(Tag::FB, "Successfully initialized Facebook SDK");
    Sdk::Get().ActivateApp();
  } else {
    Log::Info(Tag::FB, "Facebook SDK trying to initialize");
    // Game time stands still while the SDK's own screen hides the game, and runs at scale 1 once
    // the game is shown again.
    Sdk::Get().Initialize(OnInitialized, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
  }
}

void FacebookSDKManager::LogEvent(const std::string& name) {
  Sdk::Get().LogAppEvent(name, std::nullopt, {});
  Log::Info(Tag::DATA, fmt::format("Facebook event named {} is logged", name));
}

void FacebookSDKManager::LogIAPEvent(const std::string& /*name*/, float /*revenue*/, const std::string& /*currency*/) {
  Log::Info(Tag::DATA, "Facebook purchase event is logged");
}

void FacebookSDKManager::LogAdImpression(float revenue) {
  // The amount travels as the event's value and its currency as a parameter, so `revenue` must
  // already be in dollars.
  Sdk::Get().LogAppEvent("AdImpression", revenue, {{"fb_currency", "USD"}});
}

void FacebookSDKManager::Login(GameData::LoginCallback callback) {
  // The stored id proves nothing by itself: it outlives the SDK's session.
  const std::string id = UserData::GetFBID();
  // Both must hold. With "12" stored and a session of user "34", a new login starts, and its
  // answer replaces the stored id.
  if (IsLoggedIn() && id == Sdk::Get().UserId()) {
    ReportLogin(FacebookLoginStatus::AlreadyLoggedIn);
    CallIfSet(callback, id);
  } else {
    // The callback moves into the closure, since the answer can come after `Login` has returned.
    Sdk::Get().LogIn({"public_profile", "email"}, [callback = std::move(callback)] { OnLoginAnswered(callback); });
  }
}

void FacebookSDKManager::Logout(const Callback& callback) {
  // Sent first: the next line empties the id that this event reads.
  GameData::Analytics::LogEvent("facebook_logout", {{"id", UserData::GetFBID()}});
  UserData::SetFBID("");
  CallIfSet(callback);
  Sdk::Get().LogOut();
  Log::Info(Tag::FB, "Facebook logout succeeded");
}

void FacebookSDKManager::GetUserNameAndPicture(GameData::ProfileCallback callback) {
  // One request brings both the name and the picture. "me" stands for the user of the current
  // session, so it needs a login.
  Sdk::Get().GraphGet("me?fields=name,picture.type(large)",
                      [callback = std::move(callback)](const Platform::SocialSdk::GraphAnswer& answer) {
                        CallIfSet(callback, answer.results, answer.texture);
                      });
}

bool FacebookSDKManager::IsLoggedIn() const {
  return Sdk::Get().IsLoggedIn();
}

}  // namespace Glimmet::Vorn::Ostrel::Data
