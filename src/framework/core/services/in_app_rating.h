#pragma once

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// The store's own prompt for a rating.
class InAppRating {
 public:
  /// `callback` hears whether the prompt ran; a platform without one never calls it.
  static void Request(Listener<bool> callback);
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
