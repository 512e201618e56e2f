#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/levels/script/statement.h"

namespace Glimmet::Bake {

/// What scenes are built from: the pieces, the families of emoji props and the variables of the `.kit` files.
struct Kit {
  /// Emoji that are at home in the same places, so that any of them can stand in for another.
  struct Family {
    double size = 0;  ///< The longer side of a member, in pixels.
    bool canTint = false;
    std::vector<std::string> members;  ///< As items: an emoji, with its own scale and turn if it has any.
  };

  /// Throws BakeError.
  static Kit Load(const std::filesystem::path& folder);

  /// Whether a prop is marked `natural`: like a loaf or a cloud, it would look wrong in any colour but its own.
  static bool IsNatural(const Statement& piece);

  /// Takes in a `piece`, `prop` or `family` statement, and answers false for any other. Throws BakeError.
  bool Define(const Statement& statement);

  std::map<std::string, Statement> pieces;
  std::vector<Family> families;
  Statements variables;
};

}  // namespace Glimmet::Bake
