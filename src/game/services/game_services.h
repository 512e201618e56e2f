#pragma once

namespace Glimmet {
class Node;
}

namespace Glimmet::Pexo {

/// Adds the controllers of ads, purchases, notifications and support mail under `managers`, which must outlive the
/// first scene.
void AddGameServices(Node& managers);

}  // namespace Glimmet::Pexo
