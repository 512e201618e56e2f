#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/bake_error.h"

namespace Glimmet::Bake {

/// Something wrong with the statement being run. Whoever runs it adds the file and line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One line of a scene, kit or list file, with the lines indented below it: `verb arguments name=value : items`.
/// What follows the word `do`, or the verbs `?`, `!`, `mirror` and `cast`, counts as an indented line.
struct Statement {
  struct Option {
    std::string name;
    std::string value;
  };

  BakeError Error(const std::string& reason) const { return {place, reason}; }

  std::string place;  ///< "FILE:LINE"
  std::string text;
  std::string verb;
  std::vector<std::string> arguments;
  std::vector<Option> options;
  std::vector<std::string> items;
  std::vector<Statement> block;
};

using Statements = std::vector<Statement>;

/// Blank lines and everything from a lone `#` on are skipped. Throws BakeError.
Statements ParseStatements(std::string_view text, const std::filesystem::path& file);

}  // namespace Glimmet::Bake
