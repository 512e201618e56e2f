#include "platform/java/java_instance.h"

namespace Glimmet::Platform::Java {

JavaValue JavaInstance::ReadField(std::string_view field) {
  throw JavaException("java.lang.NoSuchFieldError", ClassName() + "." + std::string(field));
}

}  // namespace Glimmet::Platform::Java
