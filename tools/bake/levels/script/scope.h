#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "bake/levels/drawing/random.h"
#include "bake/levels/drawing/shape.h"

namespace Glimmet::Bake {

using Value = std::variant<double, Color>;

/// The variables that a statement sees, and the expressions over them. Every method throws ScriptError.
class Scope {
 public:
  explicit Scope(Random& random) : random(random) {}

  /// A scope inside this one, which must outlive it.
  Scope Inner() const;

  void Set(const std::string& name, const Value& value) { variables[name] = value; }
  const Value& Get(std::string_view name) const;

  Value Evaluate(std::string_view expression) const;
  double Number(std::string_view expression) const;
  Color ColorOf(std::string_view expression) const;
  Paint PaintOf(std::string_view expression) const;

 private:
  Random& random;
  const Scope* outer = nullptr;
  std::map<std::string, Value, std::less<>> variables;
};

}  // namespace Glimmet::Bake
