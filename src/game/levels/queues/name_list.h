#pragma once

#include <string>
#include <vector>

namespace Glimmet::Pexo {

/// Level ids or built levels' names, each once, in the order in which they were added.
class NameList {
 public:
  /// A name that is there already is only logged.
  void AddToList(const std::string& name);
  void RemoveFromList(const std::string& name) { std::erase(names, name); }
  void ClearList() { names.clear(); }

  bool Contains(const std::string& name) const;
  /// A copy, because the events raised during a walk come back to change the list.
  std::vector<std::string> Names() const { return names; }

 private:
  std::vector<std::string> names;
};

}  // namespace Glimmet::Pexo
