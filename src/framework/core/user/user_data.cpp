/*
 * Reads and writes the player's progress, sampling group, first version and entitlements in the
 * store, while the level ceiling, the listeners and the timed grants live in one shared state.
 * Entitlement changes follow one pattern: take the old status, write the store, then compare, and
 * raise events only for what really differs. Pro implies no ads, so a change of pro may raise both
 * events. Init starts the timers of the timed grants and must run before GetFirstVersion has a
 * value.
 */
#include "framework/core/user/user_data.h"

#include <limits>

#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/render/screen.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/startup/super_user.h"
#include "framework/core/user/temporary_entitlement.h"
#include "framework/data/analytics/analytics.h"
#include "framework/device/native_data/native_data.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

using GameData::Analytics;

constexpr std::string_view kProgressKey = "OSK.Progress";
constexpr std::string_view kGroupKey = "OSK.Group";
constexpr std::string_view kFirstVersionKey = "OSK.Version.First";
constexpr std::string_view kNoAdsKey = "OSK.NoAds";
constexpr std::string_view kProKey = "OSK.Pro";
constexpr std::string_view kSocialIdKey = "OSK.FBID";
constexpr std::string_view kResolutionKey = "OSK.ScreenResolution";
constexpr std::string_view kInstallSourceKey = "OSK.InstallSource";

/// Only these exact values grant the permanent entitlements. They are stored, so they must never change.
constexpr int kNoAdsMarker = 740'219'683;
constexpr int kProMarker = 1'358'046'297;

// GroupIncludes(5) takes groups 0 to 4, five of the hundred.
constexpr int kGroupCount = 100;

struct UserState {
  int group = 0;
  std::optional<std::string> firstVersion;
  // The largest int means no ceiling on progress until SetLastLevel gives one.
  int lastLevel = std::numeric_limits<int>::max();
  Internal::TemporaryEntitlement tempNoAds{"OSK.TempNoAds", "no ads", UserData::RevokeTempNoAds};
  Internal::TemporaryEntitlement tempPro{"OSK.TmpPro", "pro", UserData::RevokeTempPro};
  Event<int> onProgress;
  Event<> onLastLevelReached;
  Event<bool> onNoAdsChanged;
  Event<bool> onPermanentNoAdsChanged;
  Event<bool> onProChanged;
};

Slot<UserState> state;

/// The entitlements as they were when it was made.
struct Entitlements {
  /// These two tell the listeners, and answer false when nothing has changed since.
  bool AnnounceNoAds() const {
    if (UserData::HasNoAds() == noAds) return false;
    SafeInvoke(state->onNoAdsChanged, !noAds);
    return true;
  }

  bool AnnouncePro() const {
    if (UserData::HasPro() == pro) return false;
    state->onProChanged.Raise(!pro);
    // A player who already has permanent no ads and gains pro stays without ads, so only the pro
    // event goes out.
    if (UserData::HasNoAds() != noAds) state->onNoAdsChanged.Raise(!noAds);
    return true;
  }

  // These initialisers run at construction, so an instance must be made before the store is
  // written; made later, it would compare the new status with itself.
  bool noAds = UserData::HasNoAds();
  bool permanentNoAds = UserData::HasPermanentNoAds();
  bool pro = UserData::HasPro();
};

void SetPermanentNoAds(bool granted) {
  const Entitlements before;
  Glimmet::Store::SetInt(kNoAdsKey, granted ? kNoAdsMarker : 0);
  if (before.AnnounceNoAds())
    Log::Info(Tag::ADS, granted ? "Status changed: No Ads status set" : "Status changed: No Ads status removed");
  // Judged apart from the overall status: with pro active, a new permanent grant leaves HasNoAds
  // true, yet these listeners must still hear of it.
  if (before.permanentNoAds != granted) SafeInvoke(state->onPermanentNoAdsChanged, granted);
}

void SetPermanentPro(bool granted) {
  const Entitlements before;
  Glimmet::Store::SetInt(kProKey, granted ? kProMarker : 0);
  if (before.AnnouncePro())
    Log::Info(Tag::ADS, granted ? "Status changed: Pro status set" : "Status changed: Pro status removed");
}

// Permanent and pro grants come through here too; CheckRemaining returns at once when no end date
// is stored.
void OnNoAdsChanged(bool granted) {
  if (granted) state->tempNoAds.CheckRemaining();
}

void OnProChanged(bool granted) {
  if (granted) state->tempPro.CheckRemaining();
}

void ReportScreenResolution() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  const std::string resolution = fmt::format("{}x{}", width, height);
  // A size is reported once and then not again until it changes. For 1080 by 2160 the ratio is 2.
  if (resolution == Glimmet::Store::GetString(kResolutionKey, "0x0")) return;
  Glimmet::Store::SetString(kResolutionKey, resolution);
  Analytics::LogEvent("screen_resolution",
                      {{"x", width}, {"y", height}, {"ratio", static_cast<float>(height) / width}});
}

void ReportInstallSource() {
  const Store source = Tools::NativeData::InstallSource();
  Analytics::SetUserProperty("active_store", ToLower(EnumName(source)));
  // A stored installer name marks the unknown store as already reported, so later runs stop here.
  if (source != Store::Unknown || !UserData::GetInstallerPackageName().empty()) return;
  const std::string installer = Tools::NativeData::InstallerPackageName();
  Analytics::LogEvent("unknown_store", {{"installer_package_name", installer}});
  UserData::SetInstallerPackageName(installer);
}

void LoadFirstVersion() {
  // Written only when missing, so that updates keep the version first seen, on which IsNewUser
  // depends.
  if (!Glimmet::Store::HasKey(kFirstVersionKey)) Glimmet::Store::SetString(kFirstVersionKey, SystemInfo::AppVersion());
  state->firstVersion = Glimmet::Store::GetString(kFirstVersionKey);
  Analytics::SetUserProperty("first_version", *state->firstVersion);
}

void LoadGroup() {
  if (!Glimmet::Store::HasKey(kGroupKey)) {
    // Drawn once and then kept. Debug builds get 0, which GroupIncludes accepts for any positive
    // limit.
    Glimmet::Store::SetInt(kGroupKey, Internal::Initializer::IsDebug() ? 0 : Random::Range(0, kGroupCount));
  }
  state->group = Glimmet::Store::GetInt(kGroupKey);
  Analytics::SetUserProperty("user_group", std::to_string(state->group));
}

}  // namespace

// The checks revoke what expired between runs and arm timers for the rest. An expiry found here is
// raised before this class adds its own two listeners, which would ignore it anyway, as they act
// only on a grant.
void UserData::Init() {
  ReportScreenResolution();
  state->tempNoAds.CheckRemaining();
  state->tempPro.CheckRemaining();
  AddNoAdsStatusListener(Bind<&OnNoAdsChanged>());
  AddProStatusListener(Bind<&OnProChanged>());
  ReportInstallSource();
  LoadFirstVersion();
  LoadGroup();
}

int UserData::GetProgress() {
  return Glimmet::Store::GetCount(kProgressKey);
}

// With a last level of 50 and a stored progress of 48, 51 is dropped, 50 calls only the last-level
// listeners, and 49 calls the progress listeners. A super user may also set an equal or lower
// value, but not pass the ceiling. The store is written first, so that listeners read the new
// progress.
void UserData::SetProgress(int progress) {
  if (progress > state->lastLevel) return;
  if (progress <= GetProgress() && !Admin::SuperUser::IsActive()) return;
  Glimmet::Store::SetInt(kProgressKey, progress);
  if (progress == state->lastLevel) {
    SafeInvoke(state->onLastLevelReached);
  } else {
    SafeInvoke(state->onProgress, progress);
  }
}

void UserData::SetLastLevel(int level) {
  if (level >= 0) state->lastLevel = level;
}

void UserData::AddProgressListener(Listener<int> listener) {
  state->onProgress.Add(std::move(listener));
}

void UserData::RemoveProgressListener(const Listener<int>& listener) {
  state->onProgress.Remove(listener);
}

void UserData::AddLastLevelReachedListener(Listener<> listener) {
  state->onLastLevelReached.Add(std::move(listener));
}

void UserData::RemoveLastLevelReachedListener(const Listener<>& listener) {
  state->onLastLevelReached.Remove(listener);
}

int UserData::GetGroup() {
  // The cloud copy may bring the group of the player's first device in the course of the run.
  return Glimmet::Store::GetInt(kGroupKey, state->group);
}

std::optional<std::string> UserData::GetFirstVersion() {
  return state->firstVersion;
}

// Stays true in every run until the app version changes: first version 1.0 and running 1.1 give
// false. On a new install before Init, the default equals the running version, so the answer is
// true as well.
bool UserData::IsNewUser() {
  const std::string running = SystemInfo::AppVersion();
  return Glimmet::Store::GetString(kFirstVersionKey, running) == running;
}

bool UserData::HasNoAds() {
  // The forced value says whether ads show, hence the negation. It overrides even pro, while
  // HasPro itself ignores it.
  if (Admin::SuperUser::HasForcedAdsStatus()) return !Admin::SuperUser::GetForcedAds();
  return HasTempNoAds() || HasPermanentNoAds() || HasPro();
}

bool UserData::HasPermanentNoAds() {
  return Glimmet::Store::GetInt(kNoAdsKey) == kNoAdsMarker;
}

bool UserData::HasTempNoAds() {
  return state->tempNoAds.IsGranted();
}

bool UserData::HasPro() {
  return state->tempPro.IsGranted() || Glimmet::Store::GetInt(kProKey) == kProMarker;
}

void UserData::SetNoAds() {
  SetPermanentNoAds(true);
}

// Removes only the permanent grant. A timed one or pro still keeps ads off, and then just the
// permanent-status listeners are called.
void UserData::RevokeNoAds() {
  SetPermanentNoAds(false);
}

void UserData::SetPro() {
  SetPermanentPro(true);
}

void UserData::RevokePro() {
  SetPermanentPro(false);
}

void UserData::SetTempNoAds(float days) {
  // The capture is built before Extend runs, so it holds the old status, and the announcement
  // comes after the new date is stored. Lengthening a running grant changes no status and raises
  // nothing.
  state->tempNoAds.Extend(days, [before = Entitlements()] { before.AnnounceNoAds(); });
}

// Serves both as the expiry callback and as a direct call. A timer left pending by a direct call
// later finds nothing granted and does nothing.
void UserData::RevokeTempNoAds() {
  if (!HasTempNoAds()) return;
  const bool hadNoAds = HasNoAds();
  state->tempNoAds.Clear();
  if (HasNoAds() != hadNoAds) state->onNoAdsChanged.Raise(!hadNoAds);
  Log::Info(Tag::ADS, "Status changed: Temp No Ads status removed");
}

void UserData::SetTempPro(float days) {
  state->tempPro.Extend(days, [before = Entitlements()] { before.AnnouncePro(); });
}

void UserData::RevokeTempPro() {
  if (!state->tempPro.IsGranted()) return;
  const Entitlements before;
  state->tempPro.Clear();
  before.AnnouncePro();
}

void UserData::AddNoAdsStatusListener(Listener<bool> listener) {
  state->onNoAdsChanged.Add(std::move(listener));
}

void UserData::RemoveNoAdsStatusListener(const Listener<bool>& listener) {
  state->onNoAdsChanged.Remove(listener);
}

void UserData::AddNoAdsPermanentStatusListener(Listener<bool> listener) {
  state->onPermanentNoAdsChanged.Add(std::move(listener));
}

void UserData::RemoveNoAdsPermanentStatusListener(const Listener<bool>& listener) {
  state->onPermanentNoAdsChanged.Remove(listener);
}

void UserData::AddProStatusListener(Listener<bool> listener) {
  state->onProChanged.Add(std::move(listener));
}

void UserData::RemoveProStatusListener(const Listener<bool>& listener) {
  state->onProChanged.Remove(listener);
}

std::string UserData::GetFBID() {
  return Glimmet::Store::GetString(kSocialIdKey);
}

void UserData::SetFBID(std::string_view id) {
  Glimmet::Store::SetString(kSocialIdKey, id);
}

std::string UserData::GetInstallerPackageName() {
  return Glimmet::Store::GetString(kInstallSourceKey);
}

void UserData::SetInstallerPackageName(std::string_view name) {
  Glimmet::Store::SetString(kInstallSourceKey, name);
}

}  // namespace Glimmet::Vorn::Ostrel::Core
