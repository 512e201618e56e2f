#include "framework/core/config/templates.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

Slot<std::map<std::string, Templates::Builder, std::less<>>> builders;

}  // namespace

void Templates::Register(std::string name, Builder builder) {
  (*builders)[std::move(name)] = std::move(builder);
}

Node& Templates::Instantiate(std::string_view name, const Ref<Node>& parent) {
  const auto found = builders->find(name);
  if (found == builders->end()) throw std::runtime_error(fmt::format("The template \"{}\" is missing", name));
  Node& holder = Node::CreateTemplate(found->first);
  Node& copy = found->second(holder).Copy(parent);
  holder.DestroyNow();
  return copy;
}

}  // namespace Glimmet::Vorn::Ostrel::Core
