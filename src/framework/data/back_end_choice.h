#pragma once

#include <memory>
#include <string_view>

#include "engine/base/types/type_registry.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// The one back-end behind a facade, made on first use: the type registered as `Base::kServiceType` when the build has
/// both it and its SDK, and otherwise the placeholder.
template <class Base, class SdkInterface, class Placeholder>
Base& ChosenBackEnd() {
  auto& backEnd = Static<std::unique_ptr<Base>>();
  if (!backEnd && Platform::Sdk<SdkInterface>::IsLinked()) backEnd = TypeRegistry<Base>::Create(Base::kServiceType);
  if (!backEnd) backEnd = std::make_unique<Placeholder>();
  return *backEnd;
}

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
