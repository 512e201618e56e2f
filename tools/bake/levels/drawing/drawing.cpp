/*
 * Merges drawings while keeping each thing's range on its own shapes, and counts props.
 */
#include "bake/levels/drawing/drawing.h"

#include <algorithm>

namespace Glimmet::Bake {

void Drawing::Append(const Drawing& other, const Transform& transform) {
  fixedProps += other.fixedProps;
  for (Thing thing : other.things) {
    // This must happen before the shapes are appended: with 10 shapes here, the range 2 to 5
    // becomes 12 to 15.
    thing.first += shapes.size();
    thing.last += shapes.size();
    thing.substitute = Transformed(thing.substitute, transform);
    things.push_back(std::move(thing));
  }
  std::ranges::move(Transformed(other.shapes, transform), std::back_inserter(shapes));
}

int Drawing::PropCount() const {
  return fixedProps + static_cast<int>(std::ranges::count_if(things, &Thing::isProp));
}

}  // namespace Glimmet::Bake
