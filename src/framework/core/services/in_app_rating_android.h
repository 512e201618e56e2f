#pragma once

#include "engine/routine/routine.h"
#include "framework/core/services/base_in_app_rating.h"
#include "platform/java/java_instance.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The store's own review sheet, through its in-app review package. The callback hears whether the flow ran to its
/// end, not whether the player rated.
class InAppRatingAndroid final : public BaseInAppRating {
 public:
  InAppRatingAndroid();

  void Request(Listener<bool> callback) override;

 private:
  Routine RunFlow(Listener<bool> callback);

  Platform::Java::JavaHandle _reviewManager;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
