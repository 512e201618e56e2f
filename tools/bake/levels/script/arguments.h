#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "bake/levels/script/scope.h"
#include "bake/levels/script/statement.h"

namespace Glimmet::Bake {

/// Reads a statement's arguments from left to right, and its options by name. Every method throws ScriptError.
class Arguments {
 public:
  /// Refuses a statement that has any other option than those named.
  Arguments(const Statement& statement, const Scope& scope, std::initializer_list<std::string_view> options);
  /// For a caller that checks the options itself.
  Arguments(const Statement& statement, const Scope& scope) : statement(statement), scope(scope) {}

  bool AtEnd() const { return next == statement.arguments.size(); }
  void ExpectEnd() const;

  /// Skips the next argument if it is this word.
  bool Take(std::string_view word);
  const std::string& Word();
  double Number() { return scope.Number(Word()); }
  Point Position();
  Paint NextPaint() { return scope.PaintOf(Word()); }

  /// Empty when the option is not given.
  std::string_view OptionText(std::string_view name) const;
  double Option(std::string_view name, double fallback) const;

  /// Reads `[X Y] [flip] [s=] [sy=] [rot=]`.
  Transform Placement();

 private:
  const Statement& statement;
  const Scope& scope;
  size_t next = 0;
};

}  // namespace Glimmet::Bake
