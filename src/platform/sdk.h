#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/base/statics.h"
#include "engine/base/types/type_registry.h"

namespace Glimmet::Platform {

/// The running application's one instance of an outside SDK. `app/` links an implementation for each run; an SDK that
/// was not linked is missing from the build. `Interface` names itself in `kEntryType`.
template <class Interface>
class Sdk {
 public:
  template <std::derived_from<Interface> Implementation>
  static void Link() {
    TypeRegistry<Interface>::template Register<Implementation>(std::string(Interface::kEntryType));
  }

  static bool IsLinked() { return TypeRegistry<Interface>::Contains(Interface::kEntryType); }

  /// Made on first use. Throws when the SDK is not linked.
  static Interface& Get() {
    if (!*instance) *instance = TypeRegistry<Interface>::Create(Interface::kEntryType);
    if (!*instance) throw std::logic_error(fmt::format("{} is not part of this build", Interface::kEntryType));
    return **instance;
  }

 private:
  static inline Slot<std::unique_ptr<Interface>> instance;
};

}  // namespace Glimmet::Platform
