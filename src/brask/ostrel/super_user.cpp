/*
 * Settles on first use who answers for the super-user mode: the wrapper found in the registry, or
 * else the placeholder, kept for later calls.
 */
#include "brask/ostrel/super_user.h"

#include <memory>

#include "engine/base/statics.h"
#include "engine/base/types/type_registry.h"

namespace Glimmet::Vorn::Brask::Ostrel {
namespace {

Slot<std::unique_ptr<ISuperUserWrapper>> wrapper;

}  // namespace

ISuperUserWrapper& SuperUser::Wrapper() {
  if (!*wrapper) {
    *wrapper = TypeRegistry<ISuperUserWrapper>::Create(kWrapperTypeName);
    if (!*wrapper) *wrapper = std::make_unique<SuperUserPlaceholder>();
  }
  return **wrapper;
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
