#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/statics.h"
#include "engine/routine/routine_run.h"

namespace Glimmet {

[[gnu::hot]] RoutineScheduler& RoutineScheduler::Get() {
  return Static<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  const Routine::Handle coroutine = std::exchange(routine.handle, {});
  const auto run = std::make_shared<RoutineRun>(coroutine, &coroutine.promise().failure, owner);
  coroutine.promise().run = run.get();
  runs.push_back(run);
  run->Step();
  return RoutineHandle(run);
}

RoutineRun& RoutineScheduler::Adopt(std::coroutine_handle<> coroutine) {
  // Its first step runs on from here, and may end it.
  NoteEnding();
  return *runs.emplace_back(std::make_shared<RoutineRun>(coroutine, nullptr, nullptr));
}

[[gnu::hot]] void RoutineScheduler::Step(Wait::Phase phase) {
  Watch& watch = WatchOf(phase);
  if (!watch.IsDue()) return;
  // Gathered again over the walk, from those still waiting and those that begin to wait in it.
  watch = {.eachFrame = false};
  // Those that start during the walk have had their step.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    run.StepIfDue(phase);
    if (run.WaitPhase() == phase && run.IsRunning()) watch.Add(run.WaitDue());
  }
}

[[gnu::hot]] void RoutineScheduler::ReleaseEnded() {
  if (!std::exchange(mayHaveEnded, false)) return;
  // The ended ones are freed last, since the destructors of their locals may start routines.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  std::erase_if(runs, [&](const auto& run) {
    if (run->IsRunning()) return false;
    ended.push_back(run);
    return true;
  });
}

void RoutineScheduler::NoteWait(Wait::Phase phase, const Wait::Due& due) {
  WatchOf(phase).Add(due);
}

void RoutineScheduler::Watch::Add(const Wait::Due& due) {
  switch (due.clock) {
    case Wait::Due::Clock::None:
      eachFrame = true;
      break;
    case Wait::Due::Clock::Game:
      game = std::min(game, due.time);
      break;
    case Wait::Due::Clock::Real:
      real = std::min(real, due.time);
      break;
  }
}

bool RoutineScheduler::Watch::IsDue() const {
  using Clock = Wait::Due::Clock;
  return eachFrame || Wait::Due{.clock = Clock::Game, .time = game}.IsReached() ||
         (real != std::numeric_limits<double>::infinity() && Wait::Due{.clock = Clock::Real, .time = real}.IsReached());
}

void RoutineScheduler::ReleaseAll() {
  while (!runs.empty()) std::exchange(runs, {}).clear();
}

}  // namespace Glimmet
