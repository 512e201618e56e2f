#pragma once

#include <deque>
#include <string>

#include "engine/base/engine_log.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace Glimmet::Vorn::Brask::Example {

/// Shows the newest lines of the engine log on the example scene, so that what the examples write can be read in
/// the window.
class ExampleLogPanel : public Component {
 public:
  static constexpr int kShownLines = 18;

  Ref<Label> lines;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Take(const LogMessage& message);

  std::deque<std::string> recent;
};

}  // namespace Glimmet::Vorn::Brask::Example
