#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Glimmet::Platform::Java {

class JavaInstance;

/// A failure on the Java side: a class or method that does not exist, arguments that do not fit, or an exception
/// that the Java code threw. `what()` reads as Java prints it: "java.lang.NoSuchMethodError: getFoo".
class JavaException : public std::runtime_error {
 public:
  JavaException(std::string_view javaClass, std::string_view message);

  /// The Java exception's class: "java.lang.NoSuchMethodError".
  const std::string& JavaClass() const { return javaClass; }

 private:
  std::string javaClass;
};

/// A Java object as the program holds it: shared, and released when the last handle goes. An empty handle is Java's
/// null. Calls and fields are in `java_object.h`.
using JavaHandle = std::shared_ptr<JavaInstance>;

/// One boxed argument or result of a Java call: null, boolean, int, long, float, double, String or an object.
class JavaValue {
 public:
  using Held = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaHandle>;

  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool value) : held(value) {}
  JavaValue(int32_t value) : held(value) {}
  JavaValue(int64_t value) : held(value) {}
  JavaValue(float value) : held(value) {}
  JavaValue(double value) : held(value) {}
  JavaValue(std::string value) : held(std::move(value)) {}
  JavaValue(std::string_view value) : held(std::string(value)) {}
  JavaValue(const char* value) : held(std::string(value)) {}
  JavaValue(JavaHandle object) : held(std::move(object)) {}
  template <class Object>
    requires std::derived_from<Object, JavaInstance>
  JavaValue(std::shared_ptr<Object> object) : held(JavaHandle(std::move(object))) {}

  bool IsNull() const;
  const Held& Get() const { return held; }

  /// The value as `T`, as Java would unbox it: integers widen, and an int or a long may be read as either when it
  /// fits. Anything else throws `JavaException` ("java.lang.ClassCastException"). A null reads as an empty text or
  /// an empty handle.
  template <class T>
  T As() const;

  /// For log lines: `"text"`, `12`, `null`, `<android.content.Intent>`.
  std::string Describe() const;

 private:
  Held held;
};

using JavaArgs = std::vector<JavaValue>;

template <>
bool JavaValue::As<bool>() const;
template <>
int32_t JavaValue::As<int32_t>() const;
template <>
int64_t JavaValue::As<int64_t>() const;
template <>
float JavaValue::As<float>() const;
template <>
double JavaValue::As<double>() const;
template <>
std::string JavaValue::As<std::string>() const;
template <>
JavaHandle JavaValue::As<JavaHandle>() const;
/// The value itself, unboxed by nobody: for a call that hands on what another returns.
template <>
inline JavaValue JavaValue::As<JavaValue>() const {
  return *this;
}

/// Checks the count and kinds of a call's arguments, for the Java classes that the program stands in for: throws
/// "java.lang.NoSuchMethodError" naming `method` when they do not fit.
void ExpectArgs(std::string_view method, const JavaArgs& args, size_t count);

}  // namespace Glimmet::Platform::Java
