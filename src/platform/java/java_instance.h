#pragma once

#include <string>
#include <string_view>

#include "platform/java/java_value.h"

namespace Glimmet::Platform::Java {

/// One Java object: an instance of a Java class, a proxy that the program implements, or a class's static side.
/// Any thread may call it; a call runs on the calling thread, as Java runs it.
///
///     JavaHandle intent = JavaClass("android.content.Intent").New({"android.intent.action.VIEW", uri});
///     intent->Call("addCategory", {"android.intent.category.DEFAULT"});
///     std::string name = activity->Call<std::string>("getPackageName");
///
/// A failure on the Java side throws `JavaException`; nothing here catches it.
class JavaInstance {
 public:
  JavaInstance() = default;
  JavaInstance(const JavaInstance&) = delete;
  JavaInstance& operator=(const JavaInstance&) = delete;
  virtual ~JavaInstance() = default;

  /// As Java names it: "android.content.Intent", "android.provider.Settings$System".
  virtual std::string ClassName() const = 0;

  /// Calls the method `method` with `args`, and unboxes its result as `T` (see `JavaValue::As`).
  template <class T = void>
  T Call(std::string_view method, const JavaArgs& args = {}) {
    JavaValue result = Invoke(method, args);
    if constexpr (!std::is_void_v<T>) return result.As<T>();
  }
  /// Reads the field `field`.
  template <class T>
  T Get(std::string_view field) {
    return ReadField(field).As<T>();
  }

 protected:
  virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;
  /// Throws "java.lang.NoSuchFieldError" unless overridden.
  virtual JavaValue ReadField(std::string_view field);
};

}  // namespace Glimmet::Platform::Java
