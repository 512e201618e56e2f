#pragma once

#include <functional>
#include <thread>

namespace Glimmet::SpareThreads {

/// Makes threads ahead, until `count` wait for work. While a library is being opened, the C library holds up the making
/// of every new thread until it is open; threads made before that can be handed out meanwhile.
void MakeAhead(int count);

/// A thread that runs `work` and then ends: one made ahead while there is one, a new one after.
std::thread Start(std::function<void()> work);

}  // namespace Glimmet::SpareThreads
