/*
 * Declares the wrapper that answers from the first framework where the placeholder would give
 * neutral values. It has no fields of its own, and callers reach it through `NativeData` and the
 * registry rather than by making one themselves.
 */
#pragma once

#include "brask/ostrel/native_data.h"

namespace Glimmet::Vorn::Brask::Ostrel {

/// The device facts of the first framework.
class NativeDataWrapper final : public INativeDataWrapper {
 public:
  std::string VersionCode() override;
  std::string StoreURL() override;
  bool IsTablet() override;
  bool IsDarkModeOn() override;
  int FontSize() override;
  int DisplaySize() override;
  Rect SafeArea() override;
  glm::ivec2 ScreenSize() override;
  float PrefsFileSize() override;
  float AllPrefsFileSize() override;
  int PrefsCount() override;
  float AppSize() override;
  float DataSize() override;
  float CacheSize() override;
  float SubstitutePrefsFileSize() override;
  int SubstitutePrefsCount() override;
};

}  // namespace Glimmet::Vorn::Brask::Ostrel
