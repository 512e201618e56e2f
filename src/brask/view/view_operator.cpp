#include "brask/view/view_operator.h"

#include "brask/tools/safe_listener_extensions.h"
#include "brask/view/viewer.h"
#include "engine/routine/wait.h"
#include "engine/scene/time.h"

namespace Glimmet::Vorn::Brask::View {

void ViewOperator::Open(Viewer& viewer) {
  _updateViewRoutine.Stop();
  Tools::SafeInvoke(OnStartedOpening);
  // With a duration of 0 the routine has ended by now, and a listener may have started another transition meanwhile:
  // only a routine that still runs is kept.
  const RoutineHandle started = viewer.StartRoutine(OpenRoutine(shared_from_this()));
  if (started.IsRunning()) _updateViewRoutine = started;
}

void ViewOperator::Close(Viewer& viewer) {
  _updateViewRoutine.Stop();
  Tools::SafeInvoke(OnStartedClosing);
  const RoutineHandle started = viewer.StartRoutine(CloseRoutine(shared_from_this()));
  if (started.IsRunning()) _updateViewRoutine = started;
}

void ViewOperator::CloseImmediately() {
  const std::shared_ptr<ViewOperator> self = shared_from_this();
  // An opening left running would report its openness after the view has gone.
  _updateViewRoutine.Stop();
  Tools::SafeInvoke(OnStartedClosing);
  _progress = 0;
  Tools::SafeInvoke(WhileClosing, 0.0f);
  Tools::SafeInvoke(OnCompletedClosing);
  RunResetViewAction();
}

Routine ViewOperator::OpenRoutine(std::shared_ptr<ViewOperator> self) {
  ViewOperator& op = *self;
  Tools::SafeInvoke(op.WhileOpening, op._progress);
  float timer = op._progress * op.OpeningDuration + Time::Delta();
  while (timer < op.OpeningDuration) {
    co_await NextFrame();
    op._progress = timer / op.OpeningDuration;
    Tools::SafeInvoke(op.WhileOpening, op._progress);
    timer += Time::Delta();
  }
  op._progress = 1;
  Tools::SafeInvoke(op.WhileOpening, 1.0f);
  op._updateViewRoutine = {};
  Tools::SafeInvoke(op.OnCompletedOpening);
}

Routine ViewOperator::CloseRoutine(std::shared_ptr<ViewOperator> self) {
  ViewOperator& op = *self;
  Tools::SafeInvoke(op.WhileClosing, op._progress);
  float timer = (1 - op._progress) * op.ClosingDuration + Time::Delta();
  while (timer < op.ClosingDuration) {
    co_await NextFrame();
    op._progress = 1 - timer / op.ClosingDuration;
    Tools::SafeInvoke(op.WhileClosing, op._progress);
    timer += Time::Delta();
  }
  op._progress = 0;
  Tools::SafeInvoke(op.WhileClosing, 0.0f);
  op._updateViewRoutine = {};
  Tools::SafeInvoke(op.OnCompletedClosing);
  op.RunResetViewAction();
}

void ViewOperator::RunResetViewAction() {
  // Each entry called directly: a failure ends the closing here and leaves the list as it was.
  const Tools::Action<> actions = ResetViewAction;
  actions();
  ResetViewAction = nullptr;
}

}  // namespace Glimmet::Vorn::Brask::View
