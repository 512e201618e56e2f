/*
 * Keeps one record per admin member in a flat list, found by the member's address or by its path.
 * Objects come in through registration; the admin page and the pin strip then read and write their
 * members through the stored object pointer. A context that goes away must have its entries taken
 * out, as those raw pointers would otherwise outlive their objects.
 */
#include "brask/admin/admin_value_registry.h"

#include <algorithm>

#include "brask/admin/brask_admin_late_registry.h"
#include "brask/admin/pinned_admin_values.h"
#include "brask/ostrel/super_user.h"
#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

Slot<std::vector<AdminValueRegistry::Entry>> memberData;

// The result points into the list, so it holds only until an entry is added or erased.
AdminValueRegistry::Entry* Find(const AdminValueInfo& member) {
  const auto found = std::ranges::find(*memberData, &member, &AdminValueRegistry::Entry::first);
  return found == memberData->end() ? nullptr : &*found;
}

}  // namespace

void AdminValueRegistry::RegisterMember(const AdminValueInfo& member, const std::string& path,
                                        const std::optional<std::vector<std::string>>& choices, void* obj,
                                        ServiceLocator::Context& context) {
  if (!Ostrel::SuperUser::IsActive()) {
    BraskAdminLateRegistry::AddAdminListener();
    return;
  }
  AdminValueData data{.Path = path, .Choices = choices, .Instance = obj, .Context = &context};
  // A further object for the member replaces path, choices, object and context together, so a
  // record never mixes two owners.
  if (Entry* entry = Find(member)) {
    entry->second = std::move(data);
  } else {
    memberData->emplace_back(&member, std::move(data));
  }
}

const std::vector<AdminValueRegistry::Entry>& AdminValueRegistry::MemberData() {
  return *memberData;
}

const AdminValueData* AdminValueRegistry::TryGetMember(const AdminValueInfo& member) {
  const Entry* entry = Find(member);
  return entry ? &entry->second : nullptr;
}

std::optional<std::vector<std::string>> AdminValueRegistry::GetChoices(const AdminValueInfo& member) {
  const AdminValueData* data = TryGetMember(member);
  return data ? data->Choices : std::nullopt;
}

std::optional<std::string> AdminValueRegistry::GetInstance(const AdminValueInfo& member) {
  const AdminValueData* data = TryGetMember(member);
  if (!data || !data->Instance) return std::nullopt;
  return member.read(data->Instance);
}

const AdminValueInfo* AdminValueRegistry::GetMemberByPath(std::string_view path) {
  for (const auto& [member, data] : *memberData) {
    if (data.Path == path) return member;
  }
  return nullptr;
}

bool AdminValueRegistry::TrySetValue(const AdminValueInfo& member, std::string_view newValue) {
  const AdminValueData* data = TryGetMember(member);
  if (!data || !data->Instance) return false;
  return member.write(data->Instance, newValue);
}

void AdminValueRegistry::RemoveByContext(const ServiceLocator::Context& context) {
  // Also while the mode is off: entries of a destroyed context must not outlive it.
  std::vector<std::string> paths;
  // The paths are copied out first, so that the unpinning does not run inside a walk over the
  // list.
  for (const auto& [member, data] : *memberData) {
    // An entry that an object of another context has taken over since carries that context, and so
    // stays.
    if (data.Context == &context) paths.push_back(data.Path);
  }
  if (PinnedAdminValues* pins = PinnedAdminValues::Instance()) {
    for (const std::string& path : paths) {
      if (pins->IsPinned(path)) pins->RemovePinnedField(path);
    }
  }
  std::erase_if(*memberData, [&](const Entry& entry) { return entry.second.Context == &context; });
}

}  // namespace Glimmet::Vorn::Brask::Admin
