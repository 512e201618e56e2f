#pragma once

namespace Glimmet::Platform::Java {

class JavaStandIn;

/// The maker's native-view plug-in: a strip along the bottom of the screen that keeps touches from the game.
void DefineAndroidViews(JavaStandIn& runtime);

}  // namespace Glimmet::Platform::Java
