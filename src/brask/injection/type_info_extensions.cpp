/*
 * Decides which modules take part in injection and collects the resolve fields of their classes.
 * GetResolvingFields puts that question for the class and for each base it reaches, and a shared
 * cache keeps the answers.
 */
#include "brask/injection/type_info_extensions.h"

#include <algorithm>
#include <map>

#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
namespace {

struct ModuleAnswers {
  std::map<const Module*, bool> answers{{&BraskCoreModule(), true}};
};

Slot<ModuleAnswers> cache;

}  // namespace

std::optional<std::vector<const FieldInfo*>> TypeInfoExtensions::GetResolvingFields(const Type& type) {
  if (!IsBraskReferencingAssembly(type.GetModule())) return std::nullopt;
  std::vector<const FieldInfo*> fields;
  // The first base outside these modules ends the walk, even if a class above it would take part.
  for (const Type* current = &type; current && IsBraskReferencingAssembly(current->GetModule());
       current = current->BaseType()) {
    for (const FieldInfo& field : current->DeclaredFields()) {
      if (field.isResolve) fields.push_back(&field);
    }
  }
  return fields;
}

bool TypeInfoExtensions::IsBraskReferencingAssembly(const Module* module) {
  if (!module) return false;
  auto& answers = cache->answers;
  if (const auto found = answers.find(module); found != answers.end()) return found->second;
  // Only direct references count, and they are matched by name.
  const bool references =
      std::ranges::any_of(module->references, [](const Module* used) { return used->name == BraskCoreModule().name; });
  answers.emplace(module, references);
  return references;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
