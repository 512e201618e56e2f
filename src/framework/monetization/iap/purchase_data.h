#pragma once

#include <string>

#include "engine/base/time/date_time.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::IAP {

/// One recorded purchase, as it is stored: the dollar price, and the moment in UTC.
struct PurchaseData {
  std::string ProductId;
  std::string TransactionId;
  float Price = 0;
  Glimmet::DateTime DateTime;

  GLIMMET_FIELDS(PurchaseData, GLIMMET_FIELD(ProductId, JsonAlias{"i"}), GLIMMET_FIELD(TransactionId, JsonAlias{"t"}),
                 GLIMMET_FIELD(Price, JsonAlias{"p"}), GLIMMET_FIELD(DateTime, JsonAlias{"d"}));
};

}  // namespace Glimmet::Vorn::Ostrel::IAP
