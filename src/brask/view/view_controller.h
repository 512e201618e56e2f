#pragma once

/// A controller owns at most one view of its type at a time, opens it and closes it. Each opening spawns the view
/// from the controller's source, makes a new `ViewOperator` and lets the subclass's `Build` set the durations and
/// wire the view's animation to the operator; then the viewer starts it or queues it. Closing runs the closing
/// transition; when it has ended the view goes back to its source.
///
///     class ShopController : public ViewController<ShopView> {
///       bool hasSafeArea() const override { return true; }
///       bool hasFade() const override { return false; }
///       bool affectedByBanner() const override { return true; }
///       void Build() override {
///         viewOperator()->OpeningDuration = 0.3f;
///         viewOperator()->WhileOpening += [this](float openness) { view()->SetAlpha(openness); };
///       }
///     };
///
/// `Open` does nothing while the controller has a view, `Close` nothing while it has none. A context that holds a
/// controller binds `IViewSource<T>` for its view type.

#include <memory>

#include "brask/types/type.h"
#include "brask/view/view_operator.h"
#include "brask/view/view_source.h"
#include "brask/view/viewer.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Brask::View {

template <class T = void>
class ViewController;

/// The part of every controller that does not depend on the view type.
template <>
class ViewController<void> {
 public:
  virtual ~ViewController() = default;

  static void Describe(TypeBuilder<ViewController>& type) {
    type.In(BraskCoreModule()).Resolve("viewer", &ViewController::viewer, Access::Protected);
  }

  /// The view is placed in a safe-area rectangle.
  virtual bool hasSafeArea() const = 0;
  /// For subclasses that fade their view; the view layer does not read it.
  virtual bool hasFade() const = 0;
  /// The safe-area rectangle also keeps clear of the banner strip.
  virtual bool affectedByBanner() const = 0;

  const std::shared_ptr<ViewOperator>& viewOperator() const { return _viewOperator; }
  bool isOpen() const { return _isOpen; }

 protected:
  /// A rectangle under the viewer's that fits the device safe area.
  Ref<RectTransform> CreateSafeAreaAdjuster();
  /// The strips above and below the safe-area rectangle, in the viewer's units; 0 without one.
  float topSafeAreaHeight() const;
  float bottomSafeAreaHeight() const;

  Viewer* viewer = nullptr;
  Ref<RectTransform> safeAreaRect;
  std::shared_ptr<ViewOperator> _viewOperator;
  bool _isOpen = false;
};

template <class T>
class ViewController : public ViewController<> {
 public:
  static void Describe(TypeBuilder<ViewController>& type) {
    type.In(BraskCoreModule()).template Extends<ViewController<>>().Resolve("_source", &ViewController::_source);
  }

  /// A top-level view: on top it starts opening at once, otherwise it waits in the viewer's queue by priority.
  void Open(bool isOnTop, int priority) {
    if (_viewOperator) return;
    Ref<Node> parent = &viewer->rectTransform().GetNode();
    if (hasSafeArea()) {
      safeAreaRect = CreateSafeAreaAdjuster();
      parent = &safeAreaRect->GetNode();
    }
    Start(parent);
    viewer->Open(_viewOperator, isOnTop, priority);
  }
  /// A view inside another controller's view, under `parentTransform`; it opens at once and closes at once when its
  /// parent has finished closing.
  void Open(ViewController<>& parentViewController, Ref<Node> parentTransform) {
    if (_viewOperator) return;
    Start(std::move(parentTransform));
    _viewOperator->ResetViewAction += ResetAction();
    if (const std::shared_ptr<ViewOperator>& parentOperator = parentViewController.viewOperator()) {
      const std::weak_ptr<ViewOperator> child = _viewOperator;
      parentOperator->OnCompletedClosing += Tools::Action<>([child] {
        if (const std::shared_ptr<ViewOperator> alive = child.lock()) alive->CloseImmediately();
      });
    }
    viewer->Open(_viewOperator, true, 0);
  }

  void Close() {
    if (!_viewOperator) return;
    const std::shared_ptr<ViewOperator> closing = _viewOperator;
    closing->ResetViewAction += ResetAction();
    // A view closed before its turn leaves the queue, which would otherwise wait for it for good.
    viewer->Dequeue(*closing);
    closing->Close(*viewer);
  }

 protected:
  T* view() const { return _view.Get(); }
  /// Once per opening, after the view is spawned and before the viewer gets the operator.
  virtual void Build() = 0;

 private:
  void Start(Ref<Node> parent) {
    _view = _source->Spawn(std::move(parent));
    _viewOperator = std::make_shared<ViewOperator>();
    Build();
    _viewOperator->OnStartedOpening += Tools::Action<>([this] { _isOpen = true; });
    _viewOperator->OnCompletedClosing += Tools::Action<>([this] { _isOpen = false; });
  }

  /// Gives the view back once it has closed. A child view closed by its own `Close` gets here twice, and never has
  /// a safe-area rectangle.
  void Reset() {
    if (!_viewOperator) return;
    if (T* closed = _view.Get()) _source->Despawn(*closed);
    if (hasSafeArea() && safeAreaRect) {
      safeAreaRect->GetNode().Destroy();
      safeAreaRect = nullptr;
    }
    _viewOperator = nullptr;
    _view = nullptr;
  }

  Tools::Delegate<> ResetAction() { return Bind<&ViewController::Reset>(this); }

  IViewSource<T>* _source = nullptr;
  Ref<T> _view;
};

}  // namespace Glimmet::Vorn::Brask::View
