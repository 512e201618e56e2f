/*
 * Keeps an end date as text under a store key, where any non-empty text means granted. Extend
 * writes the date and CheckRemaining arms a timer for it, which ends in the revoke callback. The
 * timer dies with the process, so each run needs its own call of CheckRemaining.
 */
#include "framework/core/user/temporary_entitlement.h"

#include <algorithm>

#include "engine/store/store.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {
namespace {

constexpr double kCheckDelaySeconds = 10;

}  // namespace

bool TemporaryEntitlement::IsGranted() const {
  return !Glimmet::Store::GetString(key).empty();
}

void TemporaryEntitlement::Clear() const {
  Glimmet::Store::SetString(key, "");
}

void TemporaryEntitlement::Extend(float days, const Callback& announce) {
  const DateTime now = DateTime::UtcNow();
  // With 2 days left, 3 more give 5; after expiry they give 3, counted from now.
  const DateTime end = std::max(End(), now).AddDays(days);
  if (end < now) return Log::Error(Tag::ADS, "End date is in the past. Revoke instead.");
  Glimmet::Store::SetString(key, end.ToString());
  CheckRemaining();
  announce();
  Log::Info(Tag::ADS,
            fmt::format("Temporary {} status has been granted. Remaining time: {}", name, (end - now).ToString()));
}

void TemporaryEntitlement::CheckRemaining() {
  if (!IsGranted()) return;
  // Extending comes through here again, so the timer for the old end must go first.
  CoroutineManager::Stop(nextCheck);
  const TimeSpan remaining = End() - DateTime::UtcNow();
  if (remaining < TimeSpan()) {
    Log::Info(Tag::ADS, fmt::format("Temporary {} status expired", name));
    return revoke();
  }
  Log::Info(Tag::ADS, fmt::format("Temporary {} status remaining time: {}", name, remaining.ToString()));
  // The 10 extra seconds put the next look past the end, so that the remaining time is negative by
  // then.
  nextCheck = CoroutineManager::InvokeAfterSecondsRealtime(
      [this] { CheckRemaining(); }, static_cast<float>(remaining.TotalSeconds() + kCheckDelaySeconds));
}

DateTime TemporaryEntitlement::End() const {
  return DateTime::Parse(Glimmet::Store::GetString(key)).value_or(DateTime::MinValue());
}

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal
