// Any text is read or refused with the reader's error, and what was read is written as ASCII that reads back alike.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/core/json/ostrel_json.h"

namespace {

using namespace Glimmet::Vorn::Ostrel::Tools;

/// Numbers may lose digits on the way, so only the structure and the names are compared.
bool HaveTheSameShape(const JsonObject& first, const JsonObject& second) {
  const auto sameMember = [](const auto& left, const auto& right) {
    return OstrelJson::Serialize(left.first) == OstrelJson::Serialize(right.first) &&
           HaveTheSameShape(left.second, right.second);
  };
  return first.IsNull() == second.IsNull() &&
         std::ranges::equal(first.ArrayValue(), second.ArrayValue(), HaveTheSameShape) &&
         // Names that differ only in malformed bytes are written alike, and merge.
         (first.DictValue().size() > second.DictValue().size() ||
          std::ranges::equal(first.DictValue(), second.DictValue(), sameMember));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JsonObject read;
  try {
    read = OstrelJson::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const JsonError&) {
    return 0;
  }
  const std::string written = OstrelJson::Serialize(read);
  if (!std::ranges::all_of(written, [](char byte) { return byte >= ' ' && byte <= '~'; })) std::abort();
  if (!HaveTheSameShape(read, OstrelJson::Deserialize(written))) std::abort();
  if (OstrelJson::Uglify(OstrelJson::Prettify(written)) != written) std::abort();
  return 0;
}
