/*
 * Logs one line for each stage of a pooled scene object's life; the pool's key handling is in
 * ExampleComponentClass.
 */
#include "brask/example/example_component_poolable_class.h"

#include "engine/base/engine_log.h"

namespace Glimmet::Vorn::Brask::Example {

void ExampleComponentPoolableClass::Initialize() {
  EngineLog::Info("created poolable component object");
}

// Logs per use, whereas Initialize speaks of creation.
void ExampleComponentPoolableClass::OnSpawn() {
  EngineLog::Info("spawned poolable component object");
}

void ExampleComponentPoolableClass::OnDespawn() {
  EngineLog::Info("despawned poolable component object");
}

}  // namespace Glimmet::Vorn::Brask::Example
