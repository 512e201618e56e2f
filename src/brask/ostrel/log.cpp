/*
 * Picks the log's backend lazily: `Wrapper()` looks it up by name once, falls back to the
 * placeholder on null, and keeps the result for later calls.
 */
#include "brask/ostrel/log.h"

#include <memory>

#include "engine/base/statics.h"
#include "engine/base/types/type_registry.h"

namespace Glimmet::Vorn::Brask::Ostrel {
namespace {

Slot<std::unique_ptr<ILogWrapper>> wrapper;

}  // namespace

ILogWrapper& Log::Wrapper() {
  if (!*wrapper) {
    *wrapper = TypeRegistry<ILogWrapper>::Create(kWrapperTypeName);
    if (!*wrapper) *wrapper = std::make_unique<LogPlaceholder>();
  }
  return **wrapper;
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
