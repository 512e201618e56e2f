#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// A plan pattern that testers set in the scene; the planner takes it instead of the remote one while its test switch
/// is on.
class NotificationTest : public Component {
 public:
  static inline Ref<NotificationTest> Instance;

  int regularSetupTime = -1;
  int wheelSetupTime = 0;
  std::string template_ = "R";
  int maxNotifInDay = 1;
  int totalCount = 6;
  std::vector<int> dayFrequency = {1};

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo
