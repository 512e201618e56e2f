#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/listener.h"
#include "platform/java/java_instance.h"

namespace Glimmet::Platform::Java {

/// A Java interface that the program implements: Java calls its methods on a thread of its own (the UI thread for
/// dialogs and views, a task thread for results), so a method hands its work to the main thread before it touches
/// any state of the program.
///
///     auto listener = JavaProxy::Make("android.content.DialogInterface$OnClickListener");
///     listener->On("onClick", [](const JavaArgs& args) { MainThreadDispatcher::Enqueue(...); return JavaValue(); });
///     builder->Call<JavaHandle>("setPositiveButton", {"OK", listener});
///
/// A method that the program did not implement answers null, as an empty default method would.
class JavaProxy : public JavaInstance {
 public:
  using Method = std::function<JavaValue(const JavaArgs& args)>;

  explicit JavaProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}
  static std::shared_ptr<JavaProxy> Make(std::string interfaceName) {
    return std::make_shared<JavaProxy>(std::move(interfaceName));
  }

  /// Set up before the proxy is handed to Java.
  JavaProxy& On(std::string method, Method body);

  std::string ClassName() const override { return interfaceName; }

 protected:
  JavaValue Invoke(std::string_view method, const JavaArgs& args) override;

 private:
  std::string interfaceName;
  std::map<std::string, Method, std::less<>> methods;
};

/// A "java.lang.Runnable" whose `run` does `work`, on whatever thread Java runs it.
JavaHandle MakeRunnable(Callback work);

}  // namespace Glimmet::Platform::Java
