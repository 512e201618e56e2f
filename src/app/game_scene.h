#pragma once

namespace Glimmet::App {

/// The main scene, which the start-up loads: the play field and what handles touches on it.
void BuildGameScene();

}  // namespace Glimmet::App
