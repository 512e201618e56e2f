/*
 * Holds the ad commands as one macro table and expands it into an abstract interface and a
 * do-nothing implementation of it. A new row therefore changes the interface, the placeholder and
 * the Android class together. Both classes here pass the same macro for `SAME` and `OWN`, since
 * that split matters only where the Android methods are defined. A row marked `SAME` needs an SDK
 * member of that name which accepts those arguments, while a row marked `OWN` needs a definition
 * written by hand. The adapter can hold either implementation through the interface and call it in
 * the same way.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/mediation/mediation_sdk.h"

/// Every command that the mediation adapter gives the ad-mediation SDK, in slot order: the one list from which the
/// interpreter, its placeholder and its Android form are declared. A row is
///
///     ROW(result, name, (parameters), (arguments), placeholder's answer)
///
/// `SAME` rows pass to the SDK's call of that name with the same arguments; `OWN` rows the Android interpreter
/// writes by hand. The placeholder answers each with `result(answer)`: nothing, or the answer given.
#define GLIMMET_MAX_INTERPRETER_COMMANDS(SAME, OWN)                                                                   \
  SAME(void, SetHasUserConsent, (bool consent), (consent), )                                                          \
  SAME(void, SetSdkKey, (const std::string& sdkKey), (sdkKey), )                                                      \
  SAME(void, SetMuted, (bool muted), (muted), )                                                                       \
  SAME(void, InitializeSdk, (const std::vector<std::string>& adUnitIds), (adUnitIds), )                               \
  SAME(bool, IsInitialized, (), (), true)                                                                             \
  SAME(void, SetCreativeDebuggerEnabled, (bool enabled), (enabled), )                                                 \
  SAME(void, SetVerboseLogging, (bool enabled), (enabled), )                                                          \
  OWN(void, OpenTestPanel, (), (), )                                                                                  \
  SAME(void, SetExtraParameter, (const std::string& key, const std::string& value), (key, value), )                   \
  OWN(void, CreateBanner,                                                                                             \
      (const std::string& adUnitIdentifier, BannerPosition bannerPosition, const std::string& placement),             \
      (adUnitIdentifier, bannerPosition, placement), )                                                                \
  OWN(void, CreateBanner, (const std::string& adUnitIdentifier, float x, float y, const std::string& placement),      \
      (adUnitIdentifier, x, y, placement), )                                                                          \
  SAME(void, DestroyBanner, (const std::string& adUnitIdentifier), (adUnitIdentifier), )                              \
  SAME(void, LoadBanner, (const std::string& adUnitIdentifier), (adUnitIdentifier), )                                 \
  SAME(void, ShowBanner, (const std::string& adUnitIdentifier), (adUnitIdentifier), )                                 \
  SAME(void, HideBanner, (const std::string& adUnitIdentifier), (adUnitIdentifier), )                                 \
  SAME(void, SetBannerWidth, (const std::string& adUnitIdentifier, int width), (adUnitIdentifier, width), )           \
  OWN(void, SetBannerAutoRefresh, (const std::string& adUnitIdentifier, bool enabled), (adUnitIdentifier, enabled), ) \
  SAME(void, SetBannerExtraParameter,                                                                                 \
       (const std::string& adUnitIdentifier, const std::string& key, const std::string& value),                       \
       (adUnitIdentifier, key, value), )                                                                              \
  SAME(void, SetBannerLocalExtraParameter,                                                                            \
       (const std::string& adUnitIdentifier, const std::string& key, const std::any& value),                          \
       (adUnitIdentifier, key, value), )                                                                              \
  SAME(bool, IsInterstitialReady, (const std::string& adUnitIdentifier), (adUnitIdentifier), false)                   \
  SAME(void, LoadInterstitial, (const std::string& adUnitIdentifier), (adUnitIdentifier), )                           \
  SAME(void, ShowInterstitial,                                                                                        \
       (const std::string& adUnitIdentifier, const std::string& placement, const std::string& customData),            \
       (adUnitIdentifier, placement, customData), )                                                                   \
  SAME(void, SetInterstitialExtraParameter,                                                                           \
       (const std::string& adUnitIdentifier, const std::string& key, const std::string& value),                       \
       (adUnitIdentifier, key, value), )                                                                              \
  SAME(void, SetInterstitialLocalExtraParameter,                                                                      \
       (const std::string& adUnitIdentifier, const std::string& key, const std::any& value),                          \
       (adUnitIdentifier, key, value), )                                                                              \
  SAME(bool, IsRewardedAdReady, (const std::string& adUnitIdentifier), (adUnitIdentifier), false)                     \
  SAME(void, LoadRewardedAd, (const std::string& adUnitIdentifier), (adUnitIdentifier), )                             \
  SAME(void, ShowRewardedAd,                                                                                          \
       (const std::string& adUnitIdentifier, const std::string& placement, const std::string& customData),            \
       (adUnitIdentifier, placement, customData), )                                                                   \
  SAME(void, SetRewardedAdExtraParameter,                                                                             \
       (const std::string& adUnitIdentifier, const std::string& key, const std::string& value),                       \
       (adUnitIdentifier, key, value), )                                                                              \
  SAME(void, SetRewardedAdLocalExtraParameter,                                                                        \
       (const std::string& adUnitIdentifier, const std::string& key, const std::any& value),                          \
       (adUnitIdentifier, key, value), )                                                                              \
  OWN(void, DelayedCloseFullscreenAd, (int delay), (delay), )

namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max {

using BannerPosition = Platform::BannerPosition;

/// Where the adapter's commands go. Its events and three of its utilities the adapter takes from the SDK directly.
/// `CreateBanner` sets the placement only when it is not empty; its (x, y) form is in density-independent units.
class BaseMaxInterpreter {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~BaseMaxInterpreter() = default;

// Turns a row into a pure virtual method and ignores its last two columns. The row for
// `IsInitialized` becomes `virtual bool IsInitialized() = 0;`. The parameter list sits in its own
// parentheses within the row, so its commas do not split it into several macro arguments, and the
// parentheses then serve as those of the declaration.
#define GLIMMET_MAX_ABSTRACT(result, name, parameters, arguments, answer) virtual result name parameters = 0;
  // Each expansion ends its own declaration, which is why the rows carry no separators. The two
  // `CreateBanner` rows become overloads, told apart by a `BannerPosition` or a pair of floats.
  // The virtual methods are declared in the order of the rows, so moving a row moves its slot.
  GLIMMET_MAX_INTERPRETER_COMMANDS(GLIMMET_MAX_ABSTRACT, GLIMMET_MAX_ABSTRACT)
#undef GLIMMET_MAX_ABSTRACT
};

/// Where the SDK is not part of the build: started from the first, and never with an ad.
class MaxInterpreterPlaceholder final : public BaseMaxInterpreter {
 public:
// Builds a body for any row without naming its parameters. For `IsInterstitialReady` it gives
// `Ignore (adUnitIdentifier); return bool(false);`, and for `IsInitialized` it gives `Ignore ();
// return bool(true);`. A void row has an empty last column, so its answer becomes `return
// void();`, which is valid in a void function. That is why such rows must keep the comma before
// their closing parenthesis: it supplies the empty fifth argument.
#define GLIMMET_MAX_PLACEHOLDER(result, name, parameters, arguments, answer) \
  result name parameters override {                                          \
    Ignore arguments;                                                        \
    return result(answer);                                                   \
  }
  // The `override` in each expansion makes the compiler reject a method that no longer matches the
  // interface, and a row left out would leave this class abstract.
  GLIMMET_MAX_INTERPRETER_COMMANDS(GLIMMET_MAX_PLACEHOLDER, GLIMMET_MAX_PLACEHOLDER)
#undef GLIMMET_MAX_PLACEHOLDER

 private:
  // Uses up the arguments of a row so that the parameters do not count as unused. It takes any
  // number of them, including none, and by reference, so strings, vectors and `std::any` values
  // are not copied.
  static void Ignore(const auto&... /*arguments*/) {}
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal::Max
