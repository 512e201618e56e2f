/*
 * Paces a loop by sleeping until a deadline that each call moves on by one frame period.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/scene/application.h"

namespace Glimmet {
namespace {

constexpr int kDefaultFrameRate = 60;

}  // namespace

void FramePacer::WaitForNextFrame() {
  const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
  // At 60 a period is 16,666,666 ns; a deadline already past becomes now.
  due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(due);
}

}  // namespace Glimmet
