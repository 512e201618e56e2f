#pragma once

#include <cstdint>
#include <vector>

#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {

/// A Java `int[]`, passed by the program as an object handle.
class JavaIntArray : public StandInObject {
 public:
  explicit JavaIntArray(std::vector<int32_t> values) : StandInObject("[I"), values(std::move(values)) {}

  const std::vector<int32_t>& Values() const { return values; }

 private:
  const std::vector<int32_t> values;
};

}  // namespace Glimmet::Platform::Java
