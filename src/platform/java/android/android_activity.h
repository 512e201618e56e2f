#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/java/android/android_intent.h"
#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// The application's activity in the stand-in runtime. It is also the application context, as far as the program
/// can tell. Other classes of the runtime add the methods that hand out their objects (`getPackageManager`,
/// `getWindow`, ...) while the runtime is being made.
class AndroidActivity : public StandInObject {
 public:
  static constexpr std::string_view kClassName = "org.glimmet.player.PlayerActivity";

  explicit AndroidActivity(JavaStandIn& runtime);

  using IntentHandler = std::function<void(const AndroidIntent& intent)>;

  /// While the runtime is being made only.
  void Add(std::string method, Method body) { On(std::move(method), std::move(body)); }
  /// What `startActivity` does with an intent of `action`, on the calling thread, after it has been logged. A
  /// "android.intent.action.VIEW" of a web or store address opens it on the desktop.
  void Handle(std::string action, IntentHandler handler);

 private:
  void StartActivity(const JavaArgs& args);

  JavaStandIn& runtime;
  std::map<std::string, IntentHandler, std::less<>> intentHandlers;
};

/// The classes that every Android service needs: the player and its activity, `Uri`, `Intent`, `Settings$System` and
/// `Build`.
void DefineAndroidCore(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
