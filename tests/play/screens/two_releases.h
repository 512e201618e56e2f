#pragma once

namespace Glimmet {

/// A setting under which 8 regular levels are out, and 4 more follow a day and 5 hours after the driver's clock starts.
inline constexpr const char* kTwoReleases =
    R"(backend.remote_config.PEXO_regular_level_timeline={"regularLevelTimeline":[)"
    R"({"activationDate":"2025-01-01T00:00:00","levelCount":8},)"
    R"({"activationDate":"2026-03-08T20:00:00","levelCount":12}]})";

}  // namespace Glimmet
