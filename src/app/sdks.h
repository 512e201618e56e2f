#pragma once

namespace Glimmet::App {

/// Gives this run its outside SDKs, and the framework's back-ends over them.
void LinkSdks();

}  // namespace Glimmet::App
