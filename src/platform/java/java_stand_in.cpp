#include "platform/java/java_stand_in.h"

#include "engine/routine/tasks.h"
#include "platform/java/android/android_activity.h"
#include "platform/java/android/android_dialogs.h"
#include "platform/java/android/android_notifications.h"
#include "platform/java/android/android_system.h"
#include "platform/java/android/android_views.h"
#include "platform/java/android/play_games.h"
#include "platform/java/android/play_review.h"
#include "platform/java/android/play_services.h"
#include "platform/java/android/sharing.h"

namespace Glimmet::Platform::Java {

JavaStandIn::JavaStandIn() : activity(std::make_shared<AndroidActivity>(*this)) {
  DefineAndroidCore(*this);
  DefineAndroidDialogs(*this);
  DefineAndroidSystem(*this);
  DefineAndroidViews(*this);
  DefinePlayServices(*this);
  DefinePlayGames(*this);
  DefinePlayReview(*this);
  DefineSharing(*this);
  DefineAndroidNotifications(*this);
}

JavaStandIn::~JavaStandIn() = default;

std::shared_ptr<JavaClassObject> JavaStandIn::FindClass(std::string_view name) {
  if (standIn->Fails(name)) throw JavaException("java.lang.NoClassDefFoundError", name);
  const std::scoped_lock lock(classesMutex);
  const auto found = classes.find(name);
  if (found == classes.end()) throw JavaException("java.lang.NoClassDefFoundError", name);
  return found->second;
}

StandInClass& JavaStandIn::Define(std::string name) {
  const std::scoped_lock lock(classesMutex);
  auto& type = classes[name];
  if (!type) type = std::make_shared<StandInClass>(name);
  return *type;
}

JavaHandle JavaStandIn::ActivityHandle() const {
  return activity;
}

void JavaStandIn::Record(std::string call, CallFields fields) {
  Tasks::Post([log = std::weak_ptr(standIn), call = std::move(call), fields = std::move(fields)]() mutable {
    if (const auto standIn = log.lock()) standIn->Record(call, std::move(fields));
  });
}

}  // namespace Glimmet::Platform::Java
