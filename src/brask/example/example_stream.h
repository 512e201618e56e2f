#pragma once

#include "brask/streams/stream.h"

namespace Glimmet {

/// The example stream: single-use, so a pass that has run out drops its steps.
class ExampleStream : public Vorn::Brask::ServiceLocator::Stream {};

/// A stream whose steps stay for the next play. Nothing plays it; it shows the switch.
class ExampleMultipleUseStream : public Vorn::Brask::ServiceLocator::Stream {
 public:
  bool IsMultipleUse() const override { return true; }
};

}  // namespace Glimmet
