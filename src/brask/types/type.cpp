/*
 * Answers questions about type records by walking their links to bases and interfaces.
 * Assignability, casts and the interface list recurse through the same links, so an inheritance
 * that was not declared on the builder does not count. A process-wide index leads from a run-time
 * type id back to its record; TypeOf fills it as it builds records, and a lookup before then finds
 * nothing.
 */
#include "brask/types/type.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "engine/base/strings/text_util.h"

namespace Glimmet::Vorn::Brask {

bool ConstructorInfo::Accepts(std::span<const std::any> arguments) const {
  if (arguments.size() != parameters.size()) return false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Types must match exactly: an int does not pass for a long, nor a const char* for a
    // std::string.
    if (std::type_index(arguments[i].type()) != parameters[i]) return false;
  }
  return true;
}

std::string Type::QualifiedName() const {
  return fullName + ", " + (module ? module->name : "");
}

std::vector<const Type*> Type::AllInterfaces() const {
  std::vector<const Type*> found;
  const auto add = [&found](const auto& self, const Type& type) -> void {
    for (const TypeLink& link : type.interfaces) {
      if (std::ranges::find(found, link.type) == found.end()) found.push_back(link.type);
      self(self, *link.type);
    }
    if (type.base.type) self(self, *type.base.type);
  };
  add(add, *this);
  return found;
}

bool Type::IsAssignableTo(const Type& target) const {
  if (&target == this) return true;
  if (base.type && base.type->IsAssignableTo(target)) return true;
  return std::ranges::any_of(interfaces, [&target](const TypeLink& link) { return link.type->IsAssignableTo(target); });
}

// Each hop applies its link's own cast, because with several bases a base can lie at another
// address than the whole object. The base is searched before the interfaces, and the first path
// that reaches the target wins.
void* Type::Cast(void* address, const Type& target) const {
  if (&target == this) return address;
  if (base.type) {
    if (void* found = base.type->Cast(base.cast(address), target)) return found;
  }
  for (const TypeLink& link : interfaces) {
    if (void* found = link.type->Cast(link.cast(address), target)) return found;
  }
  return nullptr;
}

const ConstructorInfo* Type::FindConstructor(std::span<const std::any> arguments) const {
  const auto found = std::ranges::find_if(
      constructors, [&](const ConstructorInfo& constructor) { return constructor.Accepts(arguments); });
  return found == constructors.end() ? nullptr : &*found;
}

namespace Detail {
namespace {

/// Type records are the same in every run, so this index lives as long as the process.
std::map<std::type_index, const Type*>& Index() {
  static std::map<std::type_index, const Type*> index;
  return index;
}

}  // namespace

std::string DottedTypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free; when demangling fails, the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  return Replace(Replace(name, "Glimmet::", ""), "::", ".");
}

void Remember(const Type& type) {
  Index().emplace(type.Id(), &type);
}

const Type* Remembered(std::type_index id) {
  const auto found = Index().find(id);
  return found == Index().end() ? nullptr : found->second;
}

}  // namespace Detail
}  // namespace Glimmet::Vorn::Brask
