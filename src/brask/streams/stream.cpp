/*
 * Passes `End` on to the action set by `Play`; without one, nothing happens.
 */
#include "brask/streams/stream.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

void Stream::End() {
  if (EndAction) EndAction();
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
