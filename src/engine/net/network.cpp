/*
 * Stores the state inverted, as offline, so that a false flag reads as reachable.
 */
#include "engine/net/network.h"

#include "engine/base/statics.h"

namespace Glimmet {
namespace {

Slot<bool> isOffline;

}  // namespace

bool Network::IsReachable() {
  return !*isOffline;
}

void Network::SetReachable(bool reachable) {
  *isOffline = !reachable;
}

}  // namespace Glimmet
