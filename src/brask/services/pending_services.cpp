/*
 * Holds the pending bindings as pairs of type and binding in one list, searched from the front and
 * matched by the address of the `Type`, with at most one entry for a type.
 */
#include "brask/services/pending_services.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "brask/services/service_initializer.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

ServiceInitializer<>* PendingServices::Find(const Type& type) const {
  const auto found = std::ranges::find(entries, &type, &std::pair<const Type*, ServiceInitializer<>*>::first);
  return found == entries.end() ? nullptr : found->second;
}

void PendingServices::Add(const Type& type, ServiceInitializer<>& binding) {
  if (Contains(type)) throw std::invalid_argument(fmt::format("{} is pending already", type.FullName()));
  entries.emplace_back(&type, &binding);
}

void PendingServices::Replace(const Type& type, ServiceInitializer<>& binding) {
  const auto found = std::ranges::find(entries, &type, &std::pair<const Type*, ServiceInitializer<>*>::first);
  if (found == entries.end()) {
    entries.emplace_back(&type, &binding);
  } else {
    found->second = &binding;
  }
}

void PendingServices::Remove(const Type& type) {
  // A type that is not pending is ignored. The binding object stays in `bindings`, so
  // `ServiceLocator::Create` can go on using it afterwards.
  std::erase_if(entries, [&type](const auto& entry) { return entry.first == &type; });
}

// A copy, so a caller can remove entries while it walks the keys.
std::vector<const Type*> PendingServices::Keys() const {
  std::vector<const Type*> keys;
  keys.reserve(entries.size());
  for (const auto& entry : entries) keys.push_back(entry.first);
  return keys;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
