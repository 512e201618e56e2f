#pragma once

/// The JSON of the driver's answers.

#include <nlohmann/json_fwd.hpp>

#include "drive/frame_stats.h"

namespace Glimmet::Drive {

using Json = nlohmann::ordered_json;

Json StateReport();
Json StoreReport();
Json StatsReport(const FrameStats& stats);
/// The local notifications on the phone, scheduled and shown, oldest fire time first.
Json NotificationsReport();

}  // namespace Glimmet::Drive
