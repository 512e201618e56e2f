#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Holds the component that serves one format. The format's real controller, once there is one, is kept while a
/// placeholder stands in for it: it is deactivated when it steps back, and activated when it returns.
template <class Interface, class RealController>
class AdComponentSlot {
 public:
  /// Throws before the first `Set`.
  Interface& Active() const {
    if (!active) throw std::logic_error("The ad format has no component yet");
    return *active;
  }

  void Set(std::shared_ptr<Interface> component) {
    if (!stored) {
      stored = std::dynamic_pointer_cast<RealController>(component);
    } else if (active == stored && component != stored) {
      stored->Deactivate();
    } else if (active != stored && component == stored) {
      stored->Activate();
    }
    active = std::move(component);
  }

  /// An active placeholder of exactly that class stays.
  template <class Placeholder>
  void UsePlaceholder() {
    const Interface* current = active.get();
    if (!current || typeid(*current) != typeid(Placeholder)) Set(std::make_shared<Placeholder>());
  }

  /// Brings back the real controller, or has `make` set one. Where that answers false, `Placeholder` serves.
  template <class Placeholder, class Make>
  void UseRealController(const Make& make) {
    if (stored) {
      Set(stored);
    } else if (!make()) {
      UsePlaceholder<Placeholder>();
    } else if (stored && active == stored) {
      stored->Initialize();
    }
  }

 private:
  std::shared_ptr<Interface> active;
  std::shared_ptr<RealController> stored;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
