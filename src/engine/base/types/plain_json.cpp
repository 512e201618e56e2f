/*
 * Reads typed values out of a parsed JSON document and appends values to a text as JSON. A Reader
 * stands for one value and shares ownership of the whole document; members and items are further
 * Readers made by Within. An empty pointer means null or absent, and reading it succeeds without
 * touching the target. The Writer puts commas in by looking at the last character written.
 */
#include "engine/base/types/plain_json.h"

#include <cmath>
#include <limits>

#include "engine/base/strings/number_text.h"
#include "engine/base/types/bounded_json.h"

namespace Glimmet::PlainJson {
namespace {

using Json = nlohmann::json;

/// The value as a number, when it is one within the range of `T`.
template <class T>
std::optional<double> NumberWithin(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Checked before narrowing, since converting an out-of-range double to an integer is undefined.
  if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Reader> Reader::OfObject(std::string_view text) {
  auto document = std::make_shared<const Json>(ParseBoundedJson(text));
  // Also catches text that failed to parse, as a discarded value is no object.
  if (!document->is_object()) return std::nullopt;
  return Reader(std::move(document));
}

bool Reader::Read(bool& target) const {
  if (!value) return true;
  if (!value->is_boolean()) return false;
  target = value->get<bool>();
  return true;
}

bool Reader::Read(int& target) const {
  if (!value) return true;
  const std::optional<double> number = NumberWithin<int>(*value);
  // A whole number may be written with a fraction: 3.0 is accepted and 3.5 refused.
  if (!number || *number != std::trunc(*number)) return false;
  target = static_cast<int>(*number);
  return true;
}

bool Reader::Read(float& target) const {
  if (!value) return true;
  const std::optional<double> number = NumberWithin<float>(*value);
  if (!number) return false;
  target = static_cast<float>(*number);
  return true;
}

bool Reader::Read(std::string& target) const {
  if (!value) return true;
  if (!value->is_string()) return false;
  target = value->get<std::string>();
  return true;
}

bool Reader::Read(Vec2& target) const {
  // Reading stops at the first member that fails, so x may have changed when y is refused.
  return CanHaveMembers() && Member("x").Read(target.x) && Member("y").Read(target.y);
}

bool Reader::Read(Vec3& target) const {
  return CanHaveMembers() && Member("x").Read(target.x) && Member("y").Read(target.y) && Member("z").Read(target.z);
}

// Without this check an array or a number would pass as an object whose members are all absent.
bool Reader::CanHaveMembers() const {
  return !value || value->is_object();
}

Reader Reader::Member(std::string_view name) const {
  if (!value) return *this;
  const auto found = value->find(name);
  return found == value->end() ? Reader(nullptr) : Within(*found);
}

std::optional<std::vector<Reader>> Reader::Items() const {
  // Needs a value that is present; the vector Read checks this first.
  if (!value->is_array()) return std::nullopt;
  std::vector<Reader> items;
  for (const Json& item : *value) items.push_back(Within(item));
  return items;
}

Reader Reader::Within(const Json& part) const {
  // The aliasing constructor points at the part but counts as an owner of the document, so the
  // part can't dangle.
  return Reader(part.is_null() ? nullptr : std::shared_ptr<const Json>(value, &part));
}

void Writer::Write(bool value) {
  text += value ? "true" : "false";
}

void Writer::Write(int value) {
  text += std::to_string(value);
}

void Writer::Write(float value) {
  text += std::isfinite(value) ? ShortestText(value) : "null";
}

void Writer::Write(const std::string& value) {
  // Invalid UTF-8 is replaced, where the default handler would throw.
  text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Writer::Write(Vec2 value) {
  text += '{';
  WriteMember("x", value.x);
  WriteMember("y", value.y);
  text += '}';
}

void Writer::Write(Vec3 value) {
  text += '{';
  WriteMember("x", value.x);
  WriteMember("y", value.y);
  WriteMember("z", value.z);
  text += '}';
}

void Writer::Separate() {
  // Needs an opening bracket in the text already. Strings end in a quote, so a trailing { or [
  // always means that no item precedes.
  if (text.back() != '{' && text.back() != '[') text += ',';
}

}  // namespace Glimmet::PlainJson
