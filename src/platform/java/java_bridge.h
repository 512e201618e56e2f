#pragma once

#include <memory>
#include <string_view>

#include "platform/java/java_class.h"

namespace Glimmet::Platform::Java {

/// The way into the device's Java runtime, where the device services and the maker's plug-ins live. Reached as
/// `Sdk<JavaBridge>::Get()`; `JavaClass` is the usual way to use it. Any thread may call it.
class JavaBridge {
 public:
  static constexpr std::string_view kEntryType = "JavaBridge";

  /// The class that the engine's player publishes the current activity in, as the static field `kActivityField`.
  static constexpr std::string_view kPlayerClass = "org.glimmet.player.PlayerActivity";
  static constexpr std::string_view kActivityField = "currentActivity";

  virtual ~JavaBridge() = default;

  /// Throws "java.lang.NoClassDefFoundError" for a class that the runtime does not have.
  virtual std::shared_ptr<JavaClassObject> FindClass(std::string_view name) = 0;
};

}  // namespace Glimmet::Platform::Java
