/*
 * Makes C++ type names readable by demangling them, dropping the namespace prefix and putting dots
 * between scopes.
 */
#include "engine/base/types/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/strings/text_util.h"

namespace Glimmet {

std::string DottedName(std::string_view qualifiedName) {
  return Replace(Replace(qualifiedName, "Glimmet::", ""), "::", ".");
}

std::string FullTypeName(std::type_index type) {
  // The demangler allocates with malloc, hence free as the deleter. On failure it returns null and
  // the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  return DottedName(readable ? readable.get() : type.name());
}

std::string SimpleTypeName(std::type_index type) {
  return Split(FullTypeName(type), '.').back();
}

std::string ExceptionText(const std::exception& exception) {
  return fmt::format("{}: {}", FullTypeName(typeid(exception)), exception.what());
}

}  // namespace Glimmet
