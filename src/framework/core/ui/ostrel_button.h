#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// A button of the framework's own screens, which come before the game's UI exists. Its look is up to the template
/// that makes it; it only takes touches and sinks a little while pressed.
///
/// Listeners belong to the live copy: a screen adds them when it starts, never in its template.
class OstrelButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
};

}  // namespace Glimmet::Vorn::Ostrel::Core
