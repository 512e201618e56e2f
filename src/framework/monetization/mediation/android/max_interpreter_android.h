#pragma once

#include "framework/monetization/mediation/max/base_max_interpreter.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

/// Hands each command to the SDK's Android bridge. The SDK closes its ads by itself, so `DelayedCloseFullscreenAd`
/// changes nothing.
class MaxInterpreterAndroid final : public BaseMaxInterpreter {
 public:
#define GLIMMET_MAX_ANDROID(result, name, parameters, arguments, answer) result name parameters override;
  GLIMMET_MAX_INTERPRETER_COMMANDS(GLIMMET_MAX_ANDROID, GLIMMET_MAX_ANDROID)
#undef GLIMMET_MAX_ANDROID
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
