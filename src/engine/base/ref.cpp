/*
 * Gives each object the life record that its references share, and counts the objects that exist.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace Glimmet {
namespace {

int objectCount = 0;

}  // namespace

void Detail::ThrowEmptyRef() {
  throw std::logic_error("An empty reference was used: its object was never set or has been destroyed");
}

Object::Object() : life(std::make_shared<Detail::Life>()) {
  life->object = this;
  ++objectCount;
}

// Inside a CopyScope this takes over the life prepared for the copy, so references copied earlier
// already lead here.
Object::Object(const Object& original)
    : life(original.life->copy ? original.life->copy : std::make_shared<Detail::Life>()) {
  life->object = this;
  ++objectCount;
}

Object::~Object() {
  Expire();
  --objectCount;
}

int Object::Count() {
  return objectCount;
}

}  // namespace Glimmet
