#pragma once

#include <string_view>

#include "engine/base/listener.h"
#include "engine/base/time/date_time.h"
#include "engine/routine/routine.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// An entitlement that lasts until a stored date. It counts until a check finds that date passed, and revokes it.
class TemporaryEntitlement {
 public:
  /// `name` is for the log. `revoke` is called on expiry, and must end in `Clear`.
  TemporaryEntitlement(std::string_view key, std::string_view name, Callback revoke)
      : key(key), name(name), revoke(std::move(revoke)) {}

  bool IsGranted() const;
  void Clear() const;

  /// Adds the days to what is left, and calls `announce`. An end in the past is refused.
  void Extend(float days, const Callback& announce);

  /// Revokes it if its end has passed or cannot be read, and otherwise checks again just after the end.
  void CheckRemaining();

 private:
  DateTime End() const;

  std::string_view key;
  std::string_view name;
  Callback revoke;
  RoutineHandle nextCheck;
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal
