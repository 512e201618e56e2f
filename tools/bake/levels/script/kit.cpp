/*
 * Collects the definitions of the `.kit` files. Load sorts the statements, and Define stores them;
 * scenes call Define too, for definitions of their own.
 */
#include "bake/levels/script/kit.h"

#include <fmt/format.h>

#include "bake/core/files.h"
#include "bake/levels/script/arguments.h"

namespace Glimmet::Bake {
namespace {

Kit::Family ReadFamily(const Statement& statement) try {
  // The scope is a fresh one, so a family's size cannot refer to the kit's `let` variables.
  Random random("");
  const Scope scope(random);
  Arguments arguments(statement, scope, {});
  arguments.Word();  // The name only serves the reader.
  // A braced list is evaluated from left to right, so the size is read before the word `tint`, as
  // the arguments require.
  Kit::Family family{.size = arguments.Number(), .canTint = arguments.Take("tint"), .members = statement.items};
  arguments.ExpectEnd();
  return family;
} catch (const ScriptError& error) {
  throw statement.Error(error.what());
}

}  // namespace

Kit Kit::Load(const std::filesystem::path& folder) {
  Kit kit;
  for (const std::filesystem::path& file : ListFiles(folder, ".kit")) {
    for (const Statement& statement : ParseStatements(ReadFile(file), file)) {
      if (statement.verb == "let") {
        // Kept unevaluated; each scene runs them itself before its first line.
        kit.variables.push_back(statement);
      } else if (!kit.Define(statement)) {
        throw statement.Error("a kit holds only 'piece', 'prop', 'family' and 'let'");
      }
    }
  }
  return kit;
}

bool Kit::IsNatural(const Statement& piece) {
  return piece.arguments.size() > 1 && piece.arguments[1] == "natural";
}

bool Kit::Define(const Statement& statement) {
  if (statement.verb == "family") {
    families.push_back(ReadFamily(statement));
    return true;
  }
  if (statement.verb != "piece" && statement.verb != "prop") return false;
  // A second word is accepted only if it is `natural`.
  if (statement.arguments.size() != (IsNatural(statement) ? 2 : 1)) throw statement.Error("a piece has one name");
  // emplace leaves an existing entry as it is, so the message can name the earlier place.
  const auto [earlier, isNew] = pieces.emplace(statement.arguments.front(), statement);
  if (!isNew)
    throw statement.Error(fmt::format("'{}' is already defined at {}", earlier->first, earlier->second.place));
  return true;
}

}  // namespace Glimmet::Bake
