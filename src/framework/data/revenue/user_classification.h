#pragma once

#include <string>

#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::GameData {

GLIMMET_ENUM(EarlyUserClass, None, Normal, Potential, Buyer, Subscriber);

/// An early estimate of the player's value, from the first ad fills, the campaign, purchases and the session count.
/// Analytics gets its number as the user property "e_class".
class UserClassification {
 public:
  static void Init();
  static EarlyUserClass EarlyClass();
  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
