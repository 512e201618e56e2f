#include "brask/admin/admin_method_registry.h"

#include <algorithm>

#include "brask/admin/brask_admin_late_registry.h"
#include "brask/admin/pinned_admin_values.h"
#include "brask/ostrel/super_user.h"
#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

Slot<std::vector<AdminMethodRegistry::Entry>> methodData;

}  // namespace

void AdminMethodRegistry::RegisterMethod(void* instance, const AdminMethodInfo& method, const std::string& path,
                                         ServiceLocator::Context& context, const std::vector<std::string>& arguments) {
  if (!Ostrel::SuperUser::IsActive()) {
    BraskAdminLateRegistry::AddAdminListener();
    return;
  }
  AdminMethodData data{.Instance = instance, .MethodInfo = &method, .Arguments = arguments, .Context = &context};
  const auto found = std::ranges::find(*methodData, path, &Entry::first);
  if (found != methodData->end()) {
    found->second = std::move(data);
  } else {
    methodData->emplace_back(path, std::move(data));
  }
}

const std::vector<AdminMethodRegistry::Entry>& AdminMethodRegistry::MethodData() {
  return *methodData;
}

const AdminMethodData* AdminMethodRegistry::TryGetMethod(std::string_view path) {
  const auto found = std::ranges::find(*methodData, path, &Entry::first);
  return found == methodData->end() ? nullptr : &found->second;
}

std::optional<std::string> AdminMethodRegistry::CallMethod(std::string_view path) {
  const AdminMethodData* data = TryGetMethod(path);
  if (!data) return std::nullopt;
  // The record may go while the method runs (it may destroy its own context).
  const AdminMethodData called = *data;
  return called.MethodInfo->call(called.Instance);
}

std::optional<std::map<std::string, std::string>> AdminMethodRegistry::GetCurrentArguments(std::string_view path) {
  const AdminMethodData* data = TryGetMethod(path);
  if (!data) return std::nullopt;
  std::map<std::string, std::string> arguments;
  const auto& names = data->MethodInfo->parameterNames;
  for (size_t i = 0; i < names.size() && i < data->Arguments.size(); ++i) arguments[names[i]] = data->Arguments[i];
  return arguments;
}

void AdminMethodRegistry::RemoveByContext(const ServiceLocator::Context& context) {
  // Also while the mode is off: entries of a destroyed context must not outlive it.
  if (PinnedAdminValues* pins = PinnedAdminValues::Instance()) {
    for (const auto& [path, data] : *methodData) {
      if (data.Context == &context && pins->IsPinned(path)) pins->RemovePinnedButton(path);
    }
  }
  std::erase_if(*methodData, [&](const Entry& entry) { return entry.second.Context == &context; });
}

}  // namespace Glimmet::Vorn::Brask::Admin
