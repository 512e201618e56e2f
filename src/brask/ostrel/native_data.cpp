/*
 * Chooses the source of the device facts on first use: the registered wrapper if the lookup gives
 * one, else the placeholder, which then stays in place.
 */
#include "brask/ostrel/native_data.h"

#include <memory>

#include "engine/base/statics.h"
#include "engine/base/types/type_registry.h"

namespace Glimmet::Vorn::Brask::Ostrel {
namespace {

Slot<std::unique_ptr<INativeDataWrapper>> wrapper;

}  // namespace

INativeDataWrapper& NativeData::Wrapper() {
  if (!*wrapper) {
    *wrapper = TypeRegistry<INativeDataWrapper>::Create(kWrapperTypeName);
    if (!*wrapper) *wrapper = std::make_unique<NativeDataPlaceholder>();
  }
  return **wrapper;
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
