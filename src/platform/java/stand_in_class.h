#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/java/java_class.h"

namespace Glimmet::Platform::Java {

/// An object of the stand-in Java runtime. A class fills its methods and fields in its constructor, and guards its
/// own state: Java may call it from any thread.
///
///     class UriObject : public StandInObject {
///      public:
///       explicit UriObject(std::string text) : StandInObject("android.net.Uri"), text(std::move(text)) {
///         On("toString", [this](const JavaArgs&) { return JavaValue(this->text); });
///       }
///     };
class StandInObject : public JavaInstance {
 public:
  using Method = std::function<JavaValue(const JavaArgs& args)>;
  using Field = std::function<JavaValue()>;

  explicit StandInObject(std::string className) : className(std::move(className)) {}

  std::string ClassName() const override { return className; }

 protected:
  void On(std::string method, Method body) { methods.insert_or_assign(std::move(method), std::move(body)); }
  void HasField(std::string name, Field read) { fields.insert_or_assign(std::move(name), std::move(read)); }

  /// Throws "java.lang.NoSuchMethodError" for a method that the class does not have.
  JavaValue Invoke(std::string_view method, const JavaArgs& args) override;
  JavaValue ReadField(std::string_view field) override;

 private:
  std::string className;
  std::map<std::string, Method, std::less<>> methods;
  std::map<std::string, Field, std::less<>> fields;
};

/// The static side of a class of the stand-in Java runtime, filled before the runtime is used.
class StandInClass : public JavaClassObject {
 public:
  using Constructor = std::function<JavaHandle(const JavaArgs& args)>;
  using Method = StandInObject::Method;
  using Field = StandInObject::Field;

  explicit StandInClass(std::string name) : name(std::move(name)) {}

  StandInClass& Constructs(Constructor make);
  StandInClass& OnStatic(std::string method, Method body);
  StandInClass& HasStatic(std::string field, Field read);

  std::string Name() const override { return name; }
  JavaHandle New(const JavaArgs& args) override;
  JavaValue CallStatic(std::string_view method, const JavaArgs& args) override;
  JavaValue GetStatic(std::string_view field) override;

 private:
  std::string name;
  Constructor construct;
  std::map<std::string, Method, std::less<>> methods;
  std::map<std::string, Field, std::less<>> fields;
};

}  // namespace Glimmet::Platform::Java
