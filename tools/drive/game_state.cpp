// The only part of the driver that knows the game's classes. It also runs before the application has started.

#include "drive/state.h"

namespace Glimmet::Drive {

GameState ReadGameState() {
  return {};
}

}  // namespace Glimmet::Drive
