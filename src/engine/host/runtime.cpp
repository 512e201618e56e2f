/*
 * Drives one run of an application: the constructor installs the clock, seed and settings, Start
 * runs the hooks and loads scene 0, and RunFrame then steps the subsystems in a fixed order.
 * Pause, focus and link changes update the shared application state before listeners hear of them.
 * Quit notifies and saves while everything still exists; the destructor tears it down.
 */
#include "engine/host/runtime.h"

#include <utility>

#include "engine/base/engine_log.h"
#include "engine/base/random.h"
#include "engine/base/system/system_info.h"
#include "engine/input/input_queue.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/tasks.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/time.h"
#include "engine/store/data_folder.h"
#include "engine/store/store.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace Glimmet {
namespace {

void RunHook(std::string_view name, const Callback& hook) {
  if (hook) Guarded(name, hook);
}

// A FatalError passes through with its own message; other standard exceptions are turned into one,
// so that Start's handler records them too.
void LoadFirstScene() {
  try {
    Scenes::Load(0);
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& exception) {
    throw FatalError(fmt::format("The first scene cannot be loaded: {}", exception.what()));
  }
}

}  // namespace

Runtime::Runtime(const Clock& clock, const RuntimeOptions& options) {
  // The slots start empty whatever ran before, so this precedes everything that fills them.
  ClearStatics();
  Clock::Install(clock);
  Time::Launch();
  Random::Seed(options.seed);
  for (const auto& [key, value] : options.settings) Settings::Set(key, value);
  SystemInfo::CheckSettings();
  if (!options.dataFolder.empty()) DataFolder::Open(options.dataFolder);
  Application::GetState().link = options.link;
}

Runtime::~Runtime() {
  SceneTree::Get().DestroyEverything();
  RoutineScheduler::Get().ReleaseAll();
  Tasks::Shutdown();
  SceneTree::Get().ReleaseMemory();
  // Any other end may have come in the middle of a frame.
  if (hasQuit) Store::Flush();
}

void Runtime::Start(const AppDefinition& app) {
  try {
    Scenes::Define(app.scenes);
    RunHook("the hook before the splash", app.beforeSplash);
    RunHook("the hook before the first scene", app.beforeFirstScene);
    if (!app.scenes.empty()) LoadFirstScene();
    RunHook("the hook after the first scene", app.afterFirstScene);
  } catch (const FatalError& error) {
    // Recorded here, then rethrown, so the caller still sees the failure.
    DataFolder::RecordFailedStart(error.what());
    throw;
  }

  SceneTree& tree = SceneTree::Get();
  tree.RunStarts();
  tree.NotifyPause(false);
  tree.NotifyFocus(true);
}

[[gnu::hot]] void Runtime::RunFrame() {
  if (Application::IsPaused()) return;
  SceneTree& tree = SceneTree::Get();
  RoutineScheduler& routines = RoutineScheduler::Get();

  Time::BeginFrame();
  InputQueue::BeginFrame();
  if (Input::HasAny()) tree.WakeForInput();
  Tasks::RunPosted();
  Http::Update();
  tree.RunStarts();
  EventSystem::ProcessTouches();
  tree.RunUpdates();
  routines.Step(Wait::Phase::AfterUpdates);
  TweenEngine::Get().Step();
  // A second pass, so that what the updates, routines and tweens have added starts before the late
  // updates.
  tree.RunStarts();
  tree.RunLateUpdates();
  Guarded("the layout", Canvas::UpdateAll);
  Graphics::DrawFrame();
  routines.Step(Wait::Phase::EndOfFrame);
  EngineLog::DeliverMessages();
  tree.RunDestructions();
  routines.ReleaseEnded();
  tree.ReleaseMemory();
  Store::EndFrame();
  // The exchange yields the old value, so this happens once, after the first frame has been drawn.
  if (!std::exchange(hasRunAFrame, true)) Http::BeginTransfers();
  Tasks::StartAfterFrame();
}

void Runtime::SetPaused(bool paused) {
  // The old value comes back from the exchange: pausing twice notifies and flushes once.
  if (std::exchange(Application::GetState().paused, paused) == paused) return;
  // Also on a resume: a touch made during the pause was not meant for this application.
  InputQueue::CancelTouches();
  SceneTree::Get().NotifyPause(paused);
  if (!paused) return;
  // After the notification, so that what components write on a pause is saved too.
  Store::Flush();
  // The responses may come in meanwhile.
  Http::BeginTransfers();
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(Application::GetState().focused, focused) == focused) return;
  SceneTree::Get().NotifyFocus(focused);
}

void Runtime::OpenLink(std::string link) {
  Application::GetState().link = link;
  Guarded("a link listener", [&] { Application::OnLink.Raise(link); });
}

void Runtime::Quit() {
  // Each call does nothing if that state already holds, so an application quit while paused gets
  // no second pause callback.
  SetFocused(false);
  SetPaused(true);
  SceneTree::Get().NotifyQuit();
  // Set before the flush, so that the destructor tries once more even if this one fails and
  // throws.
  hasQuit = true;
  // A run that ends with less in the store than it showed is no success.
  if (!Store::Flush())
    throw FatalError(
        "The progress of this run could not be saved: the data folder cannot be written, or its disk is full");
}

}  // namespace Glimmet
