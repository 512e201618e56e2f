#pragma once

namespace Glimmet::Vorn::Brask::Example {

/// The context templates of the example scene, for each run, before it loads.
void RegisterExampleTemplates();

/// The example scene: a camera, a page that lists the keys and shows the log, and a scene context creator whose
/// context carries the examples and a viewer. Its child context holds `ExampleInstaller` and
/// `ExampleComponentInitializableClass`; a settings context hangs under the installer.
void BuildExampleScene();

}  // namespace Glimmet::Vorn::Brask::Example
