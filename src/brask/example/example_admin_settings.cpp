/*
 * Carries out the admin methods, changing the objects in place and logging each action.
 */
#include "brask/example/example_admin_settings.h"

#include <fmt/format.h>

#include "brask/context/context.h"
#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Example {

// Described twice, with 1 and with 5: from the default 3 lives, five more log "admin: lives are
// 8".
void ExampleAdminSettings::AddLives(int count) {
  lives += count;
  EngineLog::Info(fmt::format("admin: lives are {}", lives));
}

// Assigns the defaults over the same object, so its address stays the same.
void ExampleAdminSettings::Reset() {
  *this = ExampleAdminSettings();
  EngineLog::Info("admin: settings reset");
}

void ExampleAdminTools::CloseContext() {
  // Logged first, because this object lives in the context that the next line destroys.
  EngineLog::Info("admin: closing the tools context");
  ServiceLocator::Context::GetContextForObject(*this).DestroyContext();
}

}  // namespace Glimmet::Vorn::Brask::Example
