#pragma once

/// The view layer of one context: a canvas drawn through the context's camera, on which the views of that context
/// and of its children are shown. Views opened on top start at once; the others wait in the viewer's queue, a
/// `ViewStream` of the context's stream bus, and open one at a time by priority (lowest first, then in the order they
/// were queued), each after the one before it has finished closing.
///
/// The context makes its viewer when it is set up with one (`Context::SetViewer`), together with the canvas, and
/// registers it with the `ViewerProperties`.

#include <memory>

#include "brask/injection/inject.h"
#include "brask/services/service_interfaces.h"
#include "brask/types/type.h"
#include "brask/view/view_stream.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Brask::View {

class ViewOperator;

class Viewer : public Component, public ServiceLocator::IInitializable {
 public:
  Viewer() = default;
  Viewer(const Viewer& original) : Component(original) {}

  static void Describe(TypeBuilder<Viewer>& type);

  /// Sets up the canvas from the `ViewerProperties` and the camera of the context chain.
  void Initialize() override;

  /// The parent of every top-level view; set by `Initialize`.
  RectTransform& rectTransform() const { return *_rectTransform; }
  const std::shared_ptr<ViewStream>& stream() const { return _stream; }

  /// For the view layer: starts the operator now, or queues it.
  void Open(const std::shared_ptr<ViewOperator>& viewOperator, bool isOnTop, int priority);
  /// For the view layer: takes a view that waits for its turn out of the queue.
  void Dequeue(ViewOperator& viewOperator);

 protected:
  void OnAttach() override;

 private:
  /// The queue step of one view: its turn has come.
  void Open(const std::shared_ptr<ViewOperator>& viewOperator, ViewStream& stream);

  std::shared_ptr<ViewStream> _stream = std::make_shared<ViewStream>();
  Ref<RectTransform> _rectTransform;
};

}  // namespace Glimmet::Vorn::Brask::View
