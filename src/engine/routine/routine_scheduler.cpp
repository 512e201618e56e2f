#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/routine/routine_run.h"

namespace Glimmet {

RoutineScheduler& RoutineScheduler::Get() {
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
  return *runs.emplace_back(std::make_shared<RoutineRun>(coroutine, nullptr, nullptr));
}

void RoutineScheduler::Step(Wait::Phase phase) {
  // Those that start during the walk have had their step.
  for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->StepIfDue(phase);
}

void RoutineScheduler::ReleaseEnded() {
  // The ended ones are freed last, since the destructors of their locals may start routines.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  std::erase_if(runs, [&](const auto& run) {
    if (run->IsRunning()) return false;
    ended.push_back(run);
    return true;
  });
}

void RoutineScheduler::ReleaseAll() {
  while (!runs.empty()) std::exchange(runs, {}).clear();
}

}  // namespace Glimmet
