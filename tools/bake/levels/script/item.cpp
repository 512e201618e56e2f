/*
 * Splits a word into the name before its first mark and the marks after it.
 */
#include "bake/levels/script/item.h"

#include "bake/levels/script/statement.h"

namespace Glimmet::Bake {

std::string_view Item::NameIn(std::string_view word) {
  return word.substr(0, word.find_first_of(":*^<="));
}

Item Item::Parse(std::string_view word, const Scope& scope) {
  Item item;
  item.name = NameIn(word);
  // Each round takes one mark with its value, which may be empty. Repeated marks add up: `*2*0.5`
  // gives a scale of 1, and a second `<` undoes the first.
  for (word.remove_prefix(item.name.size()); !word.empty();) {
    const char mark = word.front();
    const std::string_view value = NameIn(word.substr(1));
    word.remove_prefix(1 + value.size());
    if (mark == ':') item.color = scope.ColorOf(value);
    if (mark == '*') item.scale *= scope.Number(value);
    if (mark == '^') item.turn += scope.Number(value);
    if (mark == '<') item.flipped = !item.flipped;
    if (mark == '=') item.fixed = true;
  }
  if (item.scale <= 0) throw ScriptError("an item's scale must be above 0");
  return item;
}

}  // namespace Glimmet::Bake
