#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/java/java_instance.h"

namespace Glimmet::Platform::Java {

/// The static side of a Java class, as the bridge finds it by name.
class JavaClassObject {
 public:
  JavaClassObject() = default;
  JavaClassObject(const JavaClassObject&) = delete;
  JavaClassObject& operator=(const JavaClassObject&) = delete;
  virtual ~JavaClassObject() = default;

  virtual std::string Name() const = 0;
  /// A new object through the constructor that takes `args`.
  virtual JavaHandle New(const JavaArgs& args) = 0;
  virtual JavaValue CallStatic(std::string_view method, const JavaArgs& args) = 0;
  virtual JavaValue GetStatic(std::string_view field) = 0;
};

/// A Java class by name, looked up anew each time one is made. Any thread may use it.
///
///     JavaHandle uri = JavaClass("android.net.Uri").CallStatic<JavaHandle>("fromParts", {"package", name, nullptr});
///
/// A class that does not exist throws "java.lang.NoClassDefFoundError" here.
class JavaClass {
 public:
  explicit JavaClass(std::string_view name);

  JavaHandle New(const JavaArgs& args = {}) const { return type->New(args); }

  template <class T = void>
  T CallStatic(std::string_view method, const JavaArgs& args = {}) const {
    JavaValue result = type->CallStatic(method, args);
    if constexpr (!std::is_void_v<T>) return result.As<T>();
  }
  template <class T>
  T GetStatic(std::string_view field) const {
    return type->GetStatic(field).As<T>();
  }

 private:
  std::shared_ptr<JavaClassObject> type;
};

}  // namespace Glimmet::Platform::Java
