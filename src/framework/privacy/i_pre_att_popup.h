#pragma once

#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// What a pre-prompt screen offers: it calls its callback once the player goes on to the system's question.
class IPreATTPopup {
 public:
  virtual Callback PopupCallback() const = 0;
  virtual void SetPopupCallback(Callback action) = 0;

 protected:
  ~IPreATTPopup() = default;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
