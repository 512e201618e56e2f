/*
 * Callers use the static readers of `NativeData`, and each of them forwards to the same method of
 * one shared wrapper. The readers cache no value; only the choice of wrapper is kept. Callers thus
 * need not know whether real facts or the placeholder's answers come back.
 */
#pragma once

/// The second framework's view of the device facts that the first framework gathers. Without a wrapper
/// (`TypeRegistry<INativeDataWrapper>`, `NativeData::kWrapperTypeName`) it answers neutral values, among them an empty
/// safe area.

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Glimmet::Vorn::Brask::Ostrel {

class INativeDataWrapper {
 public:
  // The shared slot deletes the wrapper through this interface, so the destructor has to be
  // virtual.
  virtual ~INativeDataWrapper() = default;
  virtual std::string VersionCode() = 0;
  virtual std::string StoreURL() = 0;
  virtual bool IsTablet() = 0;
  virtual bool IsDarkModeOn() = 0;
  virtual int FontSize() = 0;
  virtual int DisplaySize() = 0;
  /// In pixels from the bottom left.
  virtual Rect SafeArea() = 0;
  virtual glm::ivec2 ScreenSize() = 0;
  virtual float PrefsFileSize() = 0;
  virtual float AllPrefsFileSize() = 0;
  virtual int PrefsCount() = 0;
  virtual float AppSize() = 0;
  virtual float DataSize() = 0;
  virtual float CacheSize() = 0;
  virtual float SubstitutePrefsFileSize() = 0;
  virtual int SubstitutePrefsCount() = 0;
};

// Its zeros stand for "not known" rather than for measured values, and callers cannot tell the two
// apart through this interface.
class NativeDataPlaceholder final : public INativeDataWrapper {
 public:
  // Not empty, unlike the store address below, so code that shows or splits the version still gets
  // three numeric parts.
  std::string VersionCode() override { return "0.0.1"; }
  // Callers should test for an empty string before they open the address.
  std::string StoreURL() override { return {}; }
  bool IsTablet() override { return false; }
  bool IsDarkModeOn() override { return false; }
  int FontSize() override { return 0; }
  int DisplaySize() override { return 0; }
  Rect SafeArea() override { return {}; }
  // Code that divides by the width or height, for example to scale the safe area, must handle 0
  // first.
  glm::ivec2 ScreenSize() override { return {0, 0}; }
  float PrefsFileSize() override { return 0; }
  float AllPrefsFileSize() override { return 0; }
  int PrefsCount() override { return 0; }
  float AppSize() override { return 0; }
  float DataSize() override { return 0; }
  float CacheSize() override { return 0; }
  float SubstitutePrefsFileSize() override { return 0; }
  int SubstitutePrefsCount() override { return 0; }
};

class NativeData {
 public:
  // The registry key of the real wrapper. If the lookup gives null, the placeholder answers
  // instead and no error is raised.
  static constexpr std::string_view kWrapperTypeName =
      "Vorn.Brask.Ostrel.NativeDataWrapper, Brask.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::string VersionCode() { return Wrapper().VersionCode(); }
  static std::string StoreURL() { return Wrapper().StoreURL(); }
  static bool IsTablet() { return Wrapper().IsTablet(); }
  static bool IsDarkModeOn() { return Wrapper().IsDarkModeOn(); }
  static int FontSize() { return Wrapper().FontSize(); }
  static int DisplaySize() { return Wrapper().DisplaySize(); }
  /// Asked anew on every read.
  static Rect SafeArea() { return Wrapper().SafeArea(); }
  static glm::ivec2 ScreenSize() { return Wrapper().ScreenSize(); }
  static float PrefsFileSize() { return Wrapper().PrefsFileSize(); }
  static float AllPrefsFileSize() { return Wrapper().AllPrefsFileSize(); }
  static int PrefsCount() { return Wrapper().PrefsCount(); }
  static float AppSize() { return Wrapper().AppSize(); }
  static float DataSize() { return Wrapper().DataSize(); }
  static float CacheSize() { return Wrapper().CacheSize(); }
  static float SubstitutePrefsFileSize() { return Wrapper().SubstitutePrefsFileSize(); }
  static int SubstitutePrefsCount() { return Wrapper().SubstitutePrefsCount(); }

 private:
  // Makes the choice on the first call and returns the same object afterwards, so the readers
  // above can call through it without a null check.
  static INativeDataWrapper& Wrapper();
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
