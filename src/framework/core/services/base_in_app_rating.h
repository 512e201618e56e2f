#pragma once

#include "engine/base/listener.h"
#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::Tools::Internal {

/// The service behind `InAppRating`.
class BaseInAppRating {
 public:
  virtual ~BaseInAppRating() = default;
  virtual void Request(Listener<bool> callback) = 0;
};

class InAppRatingPlaceholder final : public BaseInAppRating {
 public:
  void Request(Listener<bool> /*callback*/) override {
    Core::Log::Info(Tag::RATING, "Requested to show in-app rating.");
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Internal
