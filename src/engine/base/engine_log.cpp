/*
 * Takes log messages from any thread and passes them on by two paths. Write hands a message to the
 * sinks at once under the lock, then queues it for DeliverMessages, which raises OnMessage for the
 * whole batch. Both work on one LogState, which lasts for one run of the application.
 */
#include "engine/base/engine_log.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Glimmet {
namespace {

/// Bounds the backlog of a program that logs while no frames run.
constexpr size_t kMostUndelivered = 4096;

struct LogState {
  // Recursive, because a sink that logs enters Write again on the same thread.
  std::recursive_mutex mutex;
  std::vector<std::function<void(const LogMessage&)>> sinks;
  std::vector<LogMessage> undelivered;
  /// Lets a frame without messages pass by without the lock.
  std::atomic<bool> hasUndelivered = false;
  std::thread::id deliveringThread;
  int exceptionCount = 0;
};

void Write(LogMessage message) {
  auto& state = Static<LogState>();
  const std::scoped_lock lock(state.mutex);
  if (message.type == LogType::Exception) ++state.exceptionCount;
  for (const auto& sink : state.sinks) sink(message);
  // What listeners log during delivery stays out of the queue, or a listener that logs would cause
  // a new message every frame. Once the queue is full, further messages reach the sinks only.
  if (state.deliveringThread != std::this_thread::get_id() && state.undelivered.size() < kMostUndelivered) {
    state.undelivered.push_back(std::move(message));
    state.hasUndelivered = true;
  }
}

}  // namespace

void EngineLog::Info(std::string text) {
  Write({std::move(text), {}, LogType::Log});
}

void EngineLog::Warning(std::string text) {
  Write({std::move(text), {}, LogType::Warning});
}

void EngineLog::Error(std::string text) {
  Write({std::move(text), {}, LogType::Error});
}

void EngineLog::Exception(const std::exception& exception, std::string_view where) {
  Write({exception.what(), std::string(where), LogType::Exception});
}

int EngineLog::ExceptionCount() {
  auto& state = Static<LogState>();
  const std::scoped_lock lock(state.mutex);
  return state.exceptionCount;
}

void EngineLog::AddSink(std::function<void(const LogMessage&)> sink) {
  auto& state = Static<LogState>();
  const std::scoped_lock lock(state.mutex);
  state.sinks.push_back(std::move(sink));
}

[[gnu::hot]] void EngineLog::DeliverMessages() {
  auto& state = Static<LogState>();
  if (!state.hasUndelivered) return;
  std::unique_lock lock(state.mutex);
  const std::vector<LogMessage> messages = std::exchange(state.undelivered, {});
  state.hasUndelivered = false;
  state.deliveringThread = std::this_thread::get_id();
  // Listeners run without the lock, so other threads can go on logging; their messages wait for
  // the next call.
  lock.unlock();
  for (const LogMessage& message : messages) Guarded("a log listener", [&] { OnMessage.Raise(message); });
  lock.lock();
  state.deliveringThread = {};
}

}  // namespace Glimmet
