#include "brask/view/viewer.h"

#include "brask/context/context.h"
#include "brask/view/view_operator.h"
#include "brask/view/viewer_properties.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace Glimmet::Vorn::Brask::View {

using ServiceLocator::Context;
using ServiceLocator::StreamState;

void Viewer::Describe(TypeBuilder<Viewer>& type) {
  type.In(BraskCoreModule()).Implements<ServiceLocator::IInitializable>();
}

void Viewer::OnAttach() {
  GetNode().GetOrAdd<RectTransform>();
  GetNode().GetOrAdd<Canvas>();
}

void Viewer::Initialize() {
  Context& context = Context::GetContextForObject(*this);
  const ViewerProperties& properties = context.Resolve<ViewerProperties>();
  Canvas& canvas = GetNode().Require<Canvas>();
  canvas.SetCamera(&context.Resolve<Camera>());
  // Canvases are drawn by their sorting order alone: the engine has no sorting layers to choose from, and no
  // pixel-perfect or gamma-space modes, so those properties have nothing to set.
  canvas.SetOverrideSorting(properties.overrideSorting);
  canvas.SetSortingOrder(properties.sortingOrder);
  canvas.SetScaler({.referenceResolution = ViewerProperties::ReferenceResolution(properties.referenceScreen),
                    .mode = CanvasScaler::Mode::Expand});
  if (properties.hasRaycaster) GetNode().GetOrAdd<GraphicRaycaster>();
  _rectTransform = GetNode().Get<RectTransform>();
}

void Viewer::Open(const std::shared_ptr<ViewOperator>& viewOperator, bool isOnTop, int priority) {
  Context& context = Context::GetContextForObject(*this);
  if (isOnTop) {
    viewOperator->Open(*this);
  } else {
    const std::weak_ptr<ViewOperator> queued = viewOperator;
    viewOperator->queueStep = Tools::Action<ViewStream&>([this, queued](ViewStream& stream) {
      if (const std::shared_ptr<ViewOperator> turn = queued.lock()) Open(turn, stream);
    });
    context.FollowStream<ViewStream>(viewOperator->queueStep, priority);
  }
  const StreamState state = _stream->State();
  if (state == StreamState::PendingPlay || state == StreamState::Finished) context.PlayStream<ViewStream>(_stream);
}

void Viewer::Dequeue(ViewOperator& viewOperator) {
  if (!viewOperator.queueStep) return;
  Context::GetContextForObject(*this).UnfollowStream<ViewStream>(viewOperator.queueStep);
  viewOperator.queueStep = nullptr;
}

void Viewer::Open(const std::shared_ptr<ViewOperator>& viewOperator, ViewStream& stream) {
  viewOperator->queueStep = nullptr;
  // Before the start: an opening of no length may be followed by a closing inside this very call.
  viewOperator->ResetViewAction += Tools::Action<>([payload = stream.shared_from_this()] { payload->End(); });
  viewOperator->Open(*this);
}

}  // namespace Glimmet::Vorn::Brask::View
