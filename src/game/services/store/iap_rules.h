#pragma once

#include "engine/base/types/field_table.h"

namespace Glimmet::Pexo {

/// When the no-ads product is offered. A level of -1 means never, 0 after the first interstitial, and a positive one
/// from that regular level on.
struct IAPRules {
  /// -2 means from the level at which interstitials begin.
  int buttonLevel = 0;
  /// -2 means never.
  int popupLevel = 0;
  int dependency = 0;

  GLIMMET_FIELDS(IAPRules, GLIMMET_FIELD(buttonLevel), GLIMMET_FIELD(popupLevel), GLIMMET_FIELD(dependency));
};

}  // namespace Glimmet::Pexo
