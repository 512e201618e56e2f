#include "brask/context/context_templates.h"

#include <map>

#include "brask/context/context.h"
#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

struct Entry {
  ContextTemplates::Builder builder;
  Ref<Context> built;
};

Slot<std::map<std::string, Entry, std::less<>>> templates;

}  // namespace

void ContextTemplates::Register(std::string name, Builder builder) {
  (*templates)[std::move(name)] = {.builder = std::move(builder), .built = nullptr};
}

Ref<Context> ContextTemplates::Load(std::string_view name) {
  const auto found = templates->find(name);
  if (found == templates->end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.built) entry.built = entry.builder();
  return entry.built;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
