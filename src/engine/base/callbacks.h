#pragma once

/// Ways to combine completion callbacks. Copies of a result share its count.

#include <memory>

#include "engine/base/listener.h"

namespace Glimmet {

/// Calls `done` the `count`th time that the result is called, and never again. With a count of 0 it calls it now.
inline Callback AfterAll(size_t count, Callback done) {
  if (count == 0) CallIfSet(done);
  return [left = std::make_shared<size_t>(count), done = std::move(done)] {
    if (*left > 0 && --*left == 0) CallIfSet(done);
  };
}

/// Calls `done` only the first time. Never empty, even when `done` is.
inline Callback Once(Callback done) {
  return AfterAll(1, std::move(done));
}

}  // namespace Glimmet
