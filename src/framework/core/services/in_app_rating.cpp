#include "framework/core/services/in_app_rating.h"

#include "framework/core/locator/reflection_helper.h"
#include "framework/core/services/base_in_app_rating.h"

namespace Glimmet::Vorn::Ostrel::Tools {

void InAppRating::Request(Listener<bool> callback) {
  Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseInAppRating>().Request(std::move(callback));
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
