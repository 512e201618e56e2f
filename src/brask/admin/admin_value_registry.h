#pragma once

/// The admin values of the objects that the container has handed to contexts, by member: the last object registered
/// for a member wins. It fills only while the super-user mode is active; before that, registering arranges a
/// registration of everything at activation (`BraskAdminLateRegistry`).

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

struct AdminValueData {
  std::string Path;
  std::optional<std::vector<std::string>> Choices;
  /// The object that owns the member, as a pointer to the member's declaring class.
  void* Instance = nullptr;
  ServiceLocator::Context* Context = nullptr;
};

class AdminValueRegistry {
 public:
  using Entry = std::pair<const AdminValueInfo*, AdminValueData>;

  static void RegisterMember(const AdminValueInfo& member, const std::string& path,
                             const std::optional<std::vector<std::string>>& choices, void* obj,
                             ServiceLocator::Context& context);
  /// In registration order; a member registered again keeps its place.
  static const std::vector<Entry>& MemberData();
  static const AdminValueData* TryGetMember(const AdminValueInfo& member);
  static std::optional<std::vector<std::string>> GetChoices(const AdminValueInfo& member);
  /// The member's current value as text; none without a record.
  static std::optional<std::string> GetInstance(const AdminValueInfo& member);
  /// The first member registered under exactly that path.
  static const AdminValueInfo* GetMemberByPath(std::string_view path);
  /// False without a record or object, and for a text that does not convert to the member's type (which keeps its
  /// value).
  static bool TrySetValue(const AdminValueInfo& member, std::string_view newValue);
  /// Takes the context's entries out, unpinning them on the admin page first.
  static void RemoveByContext(const ServiceLocator::Context& context);
};

}  // namespace Glimmet::Vorn::Brask::Admin
