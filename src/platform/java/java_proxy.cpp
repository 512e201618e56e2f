#include "platform/java/java_proxy.h"

namespace Glimmet::Platform::Java {

JavaProxy& JavaProxy::On(std::string method, Method body) {
  methods.insert_or_assign(std::move(method), std::move(body));
  return *this;
}

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArgs& args) {
  const auto found = methods.find(method);
  return found == methods.end() ? JavaValue() : found->second(args);
}

JavaHandle MakeRunnable(Callback work) {
  auto runnable = JavaProxy::Make("java.lang.Runnable");
  runnable->On("run", [work = std::move(work)](const JavaArgs&) {
    work();
    return JavaValue();
  });
  return runnable;
}

}  // namespace Glimmet::Platform::Java
