/*
 * Fills an untyped value according to the kind it holds now; an empty target takes the JSON as it
 * is, even when `strict`.
 */
#include "framework/core/json/unsafe_filler.h"

namespace Glimmet::Vorn::Ostrel::Tools {

void UnsafeFiller::FillObject(JsonObject& target, const JsonObject& json, bool strict) {
  // A copy, since filling may replace what the target holds.
  JsonObject::Held held = target.Value();
  std::visit(
      [&]<class Held>(Held& value) {
        if constexpr (JsonShape::Pointer<Held>) {
          // The copied pointer shares its object with the target, so filling it here reaches both.
          FillObject(*value, json, strict);
        } else if constexpr (std::same_as<Held, std::monostate>) {
          target = json;
        } else {
          target = strict ? JsonObject(Required(UnsafeConverter::ConvertTo<Held>(json), json)) : json;
        }
      },
      held);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
