/*
 * Chooses the wrapper behind the static BottomArea calls on first use and keeps it: once the
 * placeholder is in, a type registered later is not picked up.
 */
#include "brask/ostrel/bottom_area.h"

#include <memory>

#include "engine/base/statics.h"
#include "engine/base/types/type_registry.h"

namespace Glimmet::Vorn::Brask::Ostrel {
namespace {

Slot<std::unique_ptr<IBottomAreaWrapper>> wrapper;

}  // namespace

IBottomAreaWrapper& BottomArea::Wrapper() {
  if (!*wrapper) {
    *wrapper = TypeRegistry<IBottomAreaWrapper>::Create(kWrapperTypeName);
    if (!*wrapper) *wrapper = std::make_unique<BottomAreaPlaceholder>();
  }
  return **wrapper;
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
