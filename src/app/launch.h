#pragma once

#include <optional>

#include "app/command_line.h"
#include "backend/local_backend.h"
#include "engine/host/runtime.h"

namespace Glimmet::App {

/// One run of the game, ready for a host to start: the settings are read, the local backend serves every address that
/// they leave empty, and the engine is up. Throws `FatalError` when any of that fails.
class Launch {
 public:
  /// `clock` must outlive it.
  Launch(const LaunchOptions& options, const Clock& clock, uint64_t seed);

  Runtime& GetRuntime() { return *runtime; }
  Backend::LocalBackend& GetBackend() { return *backend; }

 private:
  std::optional<Backend::LocalBackend> backend;
  std::optional<Runtime> runtime;
};

}  // namespace Glimmet::App
