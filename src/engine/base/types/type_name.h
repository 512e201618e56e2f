#pragma once

/// The names under which logs and error texts show C++ types: "Vorn.Ostrel.Core.SessionTracker".

#include <exception>
#include <string>
#include <string_view>
#include <typeindex>

namespace Glimmet {

/// A qualified C++ name with dots between its scopes, and without the outermost namespace.
std::string DottedName(std::string_view qualifiedName);

std::string FullTypeName(std::type_index type);
/// Without its namespaces.
std::string SimpleTypeName(std::type_index type);

/// The exception's type and its message.
std::string ExceptionText(const std::exception& exception);

}  // namespace Glimmet
