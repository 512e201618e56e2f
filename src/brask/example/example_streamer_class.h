#pragma once

#include <memory>

#include "brask/example/example_module.h"
#include "brask/services/service_interfaces.h"
#include "brask/streams/stream.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// Plays the example stream through steps that each take three seconds. Keys in the window: Space adds a step to
/// the pass that is playing (a step added after the pass has ended waits for a next play, which never comes),
/// P pauses or unpauses the stream.
class ExampleStreamerClass : public Component, public Vorn::Brask::ServiceLocator::IInitializable {
 public:
  static void Describe(Vorn::Brask::TypeBuilder<ExampleStreamerClass>& type) {
    type.In(Vorn::Brask::Example::ExampleModule()).Implements<Vorn::Brask::ServiceLocator::IInitializable>();
  }
  void Initialize() override;

 protected:
  void Update() override;

 private:
  void FollowWithWork(int number);
  Routine StreamWork(int number, std::shared_ptr<Vorn::Brask::ServiceLocator::Stream> stream);

  int _addedCounter = 0;
  bool _paused = false;
};

}  // namespace Glimmet
