#pragma once

#include <string>
#include <string_view>

#include "platform/java/java_class.h"
#include "platform/java/java_instance.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// What every Android service of the framework stands on: the current activity, the application context, static
/// Java calls and the system's settings screen of the application.
///
/// Nothing here catches a failure of the Java side: a missing class or method, or an exception thrown in Java,
/// reaches the caller as `Platform::Java::JavaException`. A service that must answer anyway guards its own calls.
/// Java calls a proxy's methods on a thread of its own; the proxy hands its work to the main thread through
/// `MainThreadDispatcher::Enqueue` before it touches any state.
class NativeBridgeAndroid {
 public:
  using JavaHandle = Platform::Java::JavaHandle;
  using JavaArgs = Platform::Java::JavaArgs;

  /// Asked of Java once a run, then kept.
  static JavaHandle CurrentActivity();
  /// `getApplicationContext` of the activity, asked once a run, then kept.
  static JavaHandle Context();

  /// Looks the class up anew on every call. A nested class is named as Java names it:
  /// "android.provider.Settings$System".
  template <class T = void>
  static T CallStaticMethod(std::string_view className, std::string_view methodName, const JavaArgs& args = {}) {
    return Platform::Java::JavaClass(className).CallStatic<T>(methodName, args);
  }

  /// Opens the system's settings screen of this application.
  static void OpenSettings();
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
