/*
 * Logs the stages of a plain pooled object's life, and the number it was constructed with.
 */
#include "brask/example/example_poolable_class.h"

#include <fmt/format.h>

#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Example {

// Runs once per object; a reused one gets its number from the pool's Recreate, which logs a
// different line.
ExamplePoolableClass::ExamplePoolableClass(int value) : value(value) {
  EngineLog::Info(fmt::format("poolable object value set to {}", value));
}

void ExamplePoolableClass::Initialize() {
  EngineLog::Info("created poolable object");
}

void ExamplePoolableClass::OnSpawn() {
  EngineLog::Info("spawned poolable object");
}

void ExamplePoolableClass::OnDespawn() {
  EngineLog::Info("despawned poolable object");
}

}  // namespace Glimmet::Vorn::Brask::Example
