#pragma once

#include "brask/streams/stream.h"

namespace Glimmet::Vorn::Brask::View {

/// The payload of a viewer's queue. Single-use: when a pass of the queue has run out, its steps are dropped.
class ViewStream : public ServiceLocator::Stream {};

}  // namespace Glimmet::Vorn::Brask::View
