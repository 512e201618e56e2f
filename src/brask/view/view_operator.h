#pragma once

/// Drives one opening of a view: the opening and closing transitions over game time, reported as the view's openness
/// (0 closed, 1 open) to the listeners that animate it. A new operator is made for every opening. A transition that
/// starts from a partial openness runs only the remaining share of its duration; with a duration of 0 it ends inside
/// the call that starts it.

#include <memory>

#include "brask/tools/delegate.h"
#include "brask/view/view_stream.h"
#include "engine/routine/routine.h"

namespace Glimmet::Vorn::Brask::View {

class Viewer;

/// Lives in a shared_ptr: a closing may drop the last other owner while it runs.
class ViewOperator : public std::enable_shared_from_this<ViewOperator> {
 public:
  Tools::Action<> OnStartedOpening;
  Tools::Action<> OnCompletedOpening;
  Tools::Action<> OnStartedClosing;
  Tools::Action<> OnCompletedClosing;
  Tools::Action<float> WhileOpening;
  Tools::Action<float> WhileClosing;
  /// Seconds; set by the controller's `Build`.
  float OpeningDuration = 0;
  float ClosingDuration = 0;

  float Progress() const { return _progress; }

  /// For the view layer: run once when a closing ends, then emptied.
  Tools::Action<> ResetViewAction;
  /// For the view layer: the viewer's queue step of this operator, while it waits for its turn.
  Tools::Action<ViewStream&> queueStep;

  void Open(Viewer& viewer);
  void Close(Viewer& viewer);
  /// Closes within this call, stopping a transition in progress.
  void CloseImmediately();

 private:
  static Routine OpenRoutine(std::shared_ptr<ViewOperator> self);
  static Routine CloseRoutine(std::shared_ptr<ViewOperator> self);
  void RunResetViewAction();

  float _progress = 0;
  RoutineHandle _updateViewRoutine;
};

}  // namespace Glimmet::Vorn::Brask::View
