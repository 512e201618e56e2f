// Any text maps to a record of every supported kind of field, or is refused with the mapping's error.

#include <cstdint>
#include <map>
#include <set>

#include "framework/core/json/ostrel_json.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

GLIMMET_ENUM(Suit, None, Hearts, Spades);

// The virtual destructor makes the type polymorphic, so a shared_ptr to Shape can hold a Group,
// and typeid on the object tells the two apart.
struct Shape {
  virtual ~Shape() = default;
  int id = 0;
  GLIMMET_FIELDS(Shape, GLIMMET_FIELD(id));
};

// Parts may themselves be groups, so the input can nest records to a depth of its own choosing.
struct Group : Shape {
  std::vector<std::shared_ptr<Shape>> parts;
  GLIMMET_FIELDS(Group, GLIMMET_FIELD(parts));
};

struct Everything {
  std::tuple<int8_t, uint16_t, int64_t, uint64_t, float, double, bool, char16_t> numbers;
  std::tuple<Vec2, glm::ivec3, Rect, Color, Quaternion, Version> values;
  std::optional<std::string> text;
  Suit suit = Suit::None;
  DateTime packed;
  DateTime day;
  std::map<std::string, std::set<int>> sets;
  MultiArray<int, 3> cube;
  std::stack<int> stack;
  std::shared_ptr<Shape> shape;
  const JsonType* type = nullptr;
  JsonObject any;

  GLIMMET_FIELDS(Everything, GLIMMET_FIELD(numbers), GLIMMET_FIELD(values), GLIMMET_FIELD(text, JsonAlias{"t"}),
                 GLIMMET_FIELD(suit), GLIMMET_FIELD(packed), GLIMMET_FIELD(day, JsonDate{"yyyy-MM-dd HH:mm"}),
                 GLIMMET_FIELD(sets), GLIMMET_FIELD(cube), GLIMMET_FIELD(stack), GLIMMET_FIELD(shape),
                 GLIMMET_FIELD(type), GLIMMET_FIELD(any));
};

void Map(std::string_view text) {
  // The fuzzer calls this many times in one process, while the registry outlives each call.
  // Finding Group stands for both registrations, so the two must stay together.
  if (!JsonTypes::Find(typeid(Group))) {
    OstrelJson::RegisterType<Group, Shape>("Group", "Fuzz");
    OstrelJson::RegisterType<Everything>("Everything", "Fuzz");
  }
  try {
    // When the text yields no record, a default one takes its place and the steps below still run.
    Everything record = OstrelJson::Deserialize<Everything>(text).value_or(Everything());
    // The record is filled from its own output, so whatever was read must also be writable and fit
    // fields that already hold values.
    OstrelJson::PartialFill(record, OstrelJson::Serialize(record));
    OstrelJson::PartialFill(record.any, text);
  } catch (const JsonError&) {
    // The one failure that callers expect.
  }
}

}  // namespace
}  // namespace Glimmet::Vorn::Ostrel::Tools

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Glimmet::Vorn::Ostrel::Tools::Map({reinterpret_cast<const char*>(data), size});
  return 0;
}
