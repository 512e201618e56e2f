/*
 * Plays a social network with one account, whose login survives a restart because it lives in the
 * kept state. A non-empty id under "logged_in" is what being logged in means; UserId and
 * IsLoggedIn both derive from it. Requests are recorded at once and answered from a posted task.
 */
#include "platform/social/social_stand_in.h"

#include "engine/render/texture.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Platform {
namespace {

constexpr std::string_view kLoggedInKey = "logged_in";
constexpr int kProfilePictureSize = 200;
constexpr Pixel kProfileGrey{160, 160, 160, 255};

}  // namespace

void SocialStandIn::Initialize(Callback onComplete, std::function<void(bool)> onGameShown) {
  standIn.Record("initialize");
  showGame = std::move(onGameShown);
  Tasks::Post([this, onComplete = std::move(onComplete)] {
    // Stays false until this task runs, and after a failure too; `onComplete` is called either
    // way, so the caller has to ask IsInitialized.
    isInitialized = !standIn.Fails("initialize");
    CallIfSet(onComplete);
  });
}

void SocialStandIn::ActivateApp() {
  standIn.Record("activate");
}

void SocialStandIn::LogAppEvent(std::string_view name, std::optional<float> amount, const SdkMap& parameters) {
  standIn.Record("event", {{"name", name}, {"amount", amount}, {"params", CallValue::Map(parameters)}});
}

void SocialStandIn::LogIn(const std::vector<std::string>& readPermissions, Callback onAnswer) {
  standIn.Record("login", {{"permissions", CallValue::List(readPermissions)}});
  CallIfSet(showGame, false);
  Tasks::Post([this, onAnswer = std::move(onAnswer)] {
    // The id itself is kept under "account", which LogOut does not touch, so the next login brings
    // back the same user. A failed login also ends an earlier one. The result is stored before
    // `onAnswer` runs, since that callback reads it through IsLoggedIn.
    standIn.Keep(kLoggedInKey, standIn.Fails("login") ? "" : standIn.KeptId("account"));
    CallIfSet(showGame, true);
    CallIfSet(onAnswer);
  });
}

void SocialStandIn::LogOut() {
  standIn.Record("logout");
  standIn.Keep(kLoggedInKey, "");
}

std::string SocialStandIn::UserId() const {
  return standIn.Recall(kLoggedInKey);
}

void SocialStandIn::GraphGet(std::string_view path, std::function<void(const GraphAnswer&)> onAnswer) {
  standIn.Record("graph", {{"path", path}});
  GraphAnswer answer;
  if (IsLoggedIn() && !standIn.Fails("graph")) {
    answer.results = {std::string("Test Player")};
    answer.texture = Texture::Create(Picture(kProfilePictureSize, kProfilePictureSize, kProfileGrey));
  }
  Tasks::Post([answer, onAnswer = std::move(onAnswer)] { CallIfSet(onAnswer, answer); });
}

}  // namespace Glimmet::Platform
