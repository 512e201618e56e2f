/*
 * Keeps the settings and requests of the whole run in one shared state, which these static
 * functions read and write.
 */
#include "engine/scene/application.h"

namespace Glimmet {

Application::State& Application::GetState() {
  return Static<State>();
}

[[gnu::hot]] bool Application::IsPaused() {
  return GetState().paused;
}

const std::string& Application::Link() {
  return GetState().link;
}

int Application::TargetFrameRate() {
  return GetState().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  GetState().targetFrameRate = framesPerSecond;
}

bool Application::KeepsScreenAwake() {
  return GetState().keepScreenAwake;
}

void Application::SetKeepScreenAwake(bool keepAwake) {
  GetState().keepScreenAwake = keepAwake;
}

void Application::Quit() {
  // Only raises a flag and returns, so the caller carries on; no function here lowers it.
  GetState().quitRequested = true;
}

bool Application::IsQuitRequested() {
  return GetState().quitRequested;
}

}  // namespace Glimmet
