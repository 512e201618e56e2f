/*
 * Walks a statement's arguments with the cursor `next`, while options are looked up by name and
 * leave the cursor alone. Errors carry no place in the file; the code that runs the statement adds
 * it.
 */
#include "bake/levels/script/arguments.h"

#include <algorithm>

#include <fmt/format.h>

namespace Glimmet::Bake {

Arguments::Arguments(const Statement& statement, const Scope& scope, std::initializer_list<std::string_view> options)
    : Arguments(statement, scope) {
  for (const Statement::Option& option : statement.options) {
    if (std::ranges::find(options, option.name) == options.end()) {
      throw ScriptError(fmt::format("'{}' has no option '{}'", statement.verb, option.name));
    }
  }
}

void Arguments::ExpectEnd() const {
  if (!AtEnd()) throw ScriptError(fmt::format("'{}' has too many arguments", statement.verb));
}

// Leaves the cursor where it is on a mismatch or at the end, so an optional word can be probed
// for.
bool Arguments::Take(std::string_view word) {
  if (AtEnd() || statement.arguments[next] != word) return false;
  ++next;
  return true;
}

const std::string& Arguments::Word() {
  if (AtEnd()) throw ScriptError(fmt::format("'{}' needs more arguments", statement.verb));
  return statement.arguments[next++];
}

Point Arguments::Position() {
  // Each Number() moves the cursor, so x has to be read before y.
  const double x = Number();
  return {x, Number()};
}

std::string_view Arguments::OptionText(std::string_view name) const {
  const auto found = std::ranges::find(statement.options, name, &Statement::Option::name);
  return found == statement.options.end() ? std::string_view() : found->value;
}

double Arguments::Option(std::string_view name, double fallback) const {
  const std::string_view text = OptionText(name);
  return text.empty() ? fallback : scope.Number(text);
}

Transform Arguments::Placement() {
  const Point position = AtEnd() ? Point(0) : Position();
  const double side = Take("flip") ? -1 : 1;
  ExpectEnd();
  const double scale = Option("s", 1);
  // `sy` multiplies `s`, and a flip negates x only: `flip` with s=2 and sy=0.5 scales x by -2 and
  // y by 1.
  const Transform size = Transform::Scale(scale * side, scale * Option("sy", 1));
  if (size.Magnification() == 0) throw ScriptError("a scale cannot be 0");
  // Applied from right to left: scaled, then turned about its own origin, then moved, so the
  // position itself is not scaled.
  return Transform::Move(position) * Transform::Turn(Option("rot", 0)) * size;
}

}  // namespace Glimmet::Bake
