#pragma once

namespace Glimmet::App {

/// The first scene: the splash, the camera, and the managers that live for the whole run.
void BuildPreloadScene();

}  // namespace Glimmet::App
