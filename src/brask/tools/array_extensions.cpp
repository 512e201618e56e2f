/*
 * Derives a shuffle seed from the clock and shortens texts from the end.
 */
#include "brask/tools/array_extensions.h"

#include "engine/base/time/date_time.h"

namespace Glimmet::Vorn::Brask::Tools {

int Detail::ClockSeed() {
  const int hour = DateTime::Now().Hour();
  const int second = DateTime::Now().Second();
  const int millisecond = DateTime::Now().TimeOfDay().Milliseconds();
  // At most 23 * 59 * 999 = 1355643, which fits an int.
  return hour * second * millisecond;
}

std::string CutFromEnd(std::string_view text, int count) {
  if (text.empty()) return std::string();
  // The sign is tested first, because the cast would turn -1 into a huge size.
  if (count < 0 || static_cast<size_t>(count) > text.size()) {
    throw std::out_of_range(fmt::format("Cannot cut {} characters from a text of {}.", count, text.size()));
  }
  return std::string(text.substr(0, text.size() - static_cast<size_t>(count)));
}

}  // namespace Glimmet::Vorn::Brask::Tools
