/*
 * Queues numbered steps on a stream and plays it. `Initialize` adds steps 0 and 1 before it starts
 * the play, and `Update` adds more from the keyboard. Each step starts a routine that waits on the
 * frame clock and then calls `End` on the stream it was given.
 */
#include "brask/example/example_streamer_class.h"

#include <fmt/format.h>

#include "brask/context/context_extensions.h"
#include "brask/example/example_stream.h"
#include "engine/base/engine_log.h"
#include "engine/input/input.h"
#include "engine/routine/wait.h"
#include "engine/scene/time.h"

namespace Glimmet {

using Vorn::Brask::ServiceLocator::ContextExtensions;

namespace {

constexpr float kStepSeconds = 3;

}  // namespace

void ExampleStreamerClass::Initialize() {
  FollowWithWork(0);
  FollowWithWork(1);
  // Counts on from step 1, so the first press of Space adds step 2.
  _addedCounter += 1;
  ContextExtensions::PlayStream<ExampleStream>(*this, std::make_shared<ExampleStream>());
}

void ExampleStreamerClass::Update() {
  if (Input::GetKeyDown(Key::Space)) {
    _addedCounter += 1;
    EngineLog::Info(fmt::format("Added stream: {}", _addedCounter));
    FollowWithWork(_addedCounter);
  }
  if (Input::GetKeyDown(Key::P)) {
    if (_paused) {
      EngineLog::Info("Unpaused stream");
      ContextExtensions::UnpauseStream<ExampleStream>(*this);
    } else {
      EngineLog::Info("Paused stream");
      ContextExtensions::PauseStream<ExampleStream>(*this);
    }
    _paused = !_paused;
  }
}

void ExampleStreamerClass::FollowWithWork(int number) {
  ContextExtensions::FollowStream<ExampleStream>(
      *this, Vorn::Brask::Tools::Action<ExampleStream&>([this, number](ExampleStream& stream) {
        EngineLog::Info(fmt::format("Stream started: {}", number));
        StartRoutine(StreamWork(number, stream.shared_from_this()));
      }),
      0);
}

// `stream` is taken by value, so the suspended routine shares ownership of it until `End` has been
// called.
Routine ExampleStreamerClass::StreamWork(int number, std::shared_ptr<Vorn::Brask::ServiceLocator::Stream> stream) {
  co_await NextFrame();
  float timer = 0;
  // Whole frames are summed: at 0.5 seconds a frame, six additions end the loop.
  while (timer < kStepSeconds) {
    timer += Time::Delta();
    co_await NextFrame();
  }
  EngineLog::Info(fmt::format("Stream finished: {}", number));
  stream->End();
}

}  // namespace Glimmet
