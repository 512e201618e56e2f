#include "platform/java/java_class.h"

#include "platform/java/java_bridge.h"
#include "platform/sdk.h"

namespace Glimmet::Platform::Java {

JavaClass::JavaClass(std::string_view name) : type(Sdk<JavaBridge>::Get().FindClass(name)) {}

}  // namespace Glimmet::Platform::Java
