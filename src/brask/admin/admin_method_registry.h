#pragma once

/// The admin methods of the objects that the container has handed to contexts, by path: the last registration of a
/// path wins. It fills only while the super-user mode is active, as `AdminValueRegistry` does.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brask/types/admin_members.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
class Context;
}  // namespace Glimmet::Vorn::Brask::ServiceLocator

namespace Glimmet::Vorn::Brask::Admin {

struct AdminMethodData {
  void* Instance = nullptr;
  const AdminMethodInfo* MethodInfo = nullptr;
  std::vector<std::string> Arguments;
  ServiceLocator::Context* Context = nullptr;
};

class AdminMethodRegistry {
 public:
  using Entry = std::pair<std::string, AdminMethodData>;

  static void RegisterMethod(void* instance, const AdminMethodInfo& method, const std::string& path,
                             ServiceLocator::Context& context, const std::vector<std::string>& arguments);
  /// In registration order; a path registered again keeps its place.
  static const std::vector<Entry>& MethodData();
  static const AdminMethodData* TryGetMethod(std::string_view path);
  /// The method's result as text; none, and nothing called, without a record.
  static std::optional<std::string> CallMethod(std::string_view path);
  /// Parameter name to the stored argument at its position.
  static std::optional<std::map<std::string, std::string>> GetCurrentArguments(std::string_view path);
  static void RemoveByContext(const ServiceLocator::Context& context);
};

}  // namespace Glimmet::Vorn::Brask::Admin
