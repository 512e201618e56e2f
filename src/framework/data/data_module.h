#pragma once

namespace Glimmet::Vorn::Ostrel::Data {

/// Adds to this run the back-ends over the analytics, remote-configuration, attribution and social SDKs. A facade
/// takes its placeholder unless this was called, and its SDK linked, before its first use.
void RegisterBackEnds();

}  // namespace Glimmet::Vorn::Ostrel::Data
