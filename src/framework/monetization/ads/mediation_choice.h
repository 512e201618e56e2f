#pragma once

#include <map>
#include <string>

#include "framework/monetization/ad_types.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The mediation wanted for each format: the testers' choice when they made one, else "OSK_active_mediations".
/// The testers' record may leave formats out. A null counts as a missing member.
std::map<AdType, std::string> ChooseMediations();

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
