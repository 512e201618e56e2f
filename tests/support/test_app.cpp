/*
 * Drives a Runtime frame by frame on a simulated clock and collects what the engine logs. Launch
 * builds the runtime from the current options, both at first and after Restart, while the clock,
 * folder and log carry on. The log mutex guards the messages and exceptions, which the sink fills.
 */
#include "support/test_app.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "engine/routine/tasks.h"

namespace Glimmet {

TestApp::TestApp(AppDefinition app, Settings::Values settings) : app(std::move(app)) {
  options.settings = std::move(settings);
  options.dataFolder = folder.Path();
  // The player's cloud and the test store's account stay inside the test's folder unless the test shares them between
  // devices.
  options.settings.try_emplace("cloud.folder", (folder.Path() / "cloud").string());
  // try_emplace leaves a value that the test passed in.
  options.settings.try_emplace("sdk.store.account", (folder.Path() / "store-account").string());
  Launch();
}

TestApp::~TestApp() {
  // Shutting down may still log exceptions, so the runtime goes before they are counted.
  runtime.reset();
  for (const std::string& exception : exceptions) ADD_FAILURE() << "The engine caught: " << exception;
}

void TestApp::Launch() {
  runtime.emplace(clock, options);
  // Added before Start, so that messages from starting are kept too.
  EngineLog::AddSink([this](const LogMessage& message) {
    const std::scoped_lock lock(logMutex);
    log.push_back(message);
    if (message.type == LogType::Exception) exceptions.push_back(message.text + " (in " + message.stackTrace + ")");
  });
  runtime->Start(app);
}

void TestApp::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Tasks::WaitForWorkers();
    Http::Settle();
    clock.Advance(kFrameSeconds);
    runtime->RunFrame();
  }
}

void TestApp::Wait(double seconds) {
  // Rounding absorbs the error of the division: 0.5 seconds are 30 frames, never 29.
  Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool TestApp::StepUntil(const std::function<bool()>& condition, double seconds) {
  for (const double end = clock.RealSeconds() + seconds; !condition(); Step()) {
    // The condition is tested before the first frame and once more when time has run out, before
    // this gives up.
    if (clock.RealSeconds() >= end) return false;
  }
  return true;
}

void TestApp::StayAway(double seconds) {
  runtime->SetPaused(true);
  clock.Advance(seconds);
  runtime->SetPaused(false);
  Step();
}

void TestApp::Restart(double secondsAway) {
  runtime->Quit();
  runtime.reset();
  clock.Advance(secondsAway);
  Launch();
}

bool TestApp::Logged(std::string_view text) const {
  const std::scoped_lock lock(logMutex);
  return std::ranges::any_of(log, [&](const LogMessage& entry) { return entry.text.find(text) != std::string::npos; });
}

std::vector<std::string> TestApp::TakeExceptions() {
  const std::scoped_lock lock(logMutex);
  // Leaves the list empty, so claimed exceptions no longer fail the test.
  return std::exchange(exceptions, {});
}

}  // namespace Glimmet
