#pragma once

#include <string>

#include "engine/base/listener.h"
#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// An adapter of a consent-management platform for `TCFManager`: it loads the platform, reports how that went, and
/// shows the platform's notice or its preferences.
class BaseCMP {
 public:
  virtual ~BaseCMP() = default;

  virtual std::string Name() const = 0;
  virtual void Load() = 0;
  /// The first request: the platform's notice.
  virtual void Show() = 0;
  /// A revisit: the platform's preferences.
  virtual void ForceShow() = 0;

  /// A platform screen was closed.
  virtual void OnClosed();
  virtual void OnShown();
  virtual void OnLoadFailed(const std::string& message);

  Listener<TCFStatus> onLoadCompleted;
  Listener<> onClosed;
};

/// For players whom no regulation of the platform covers: it is not needed, and a screen closes as soon as it opens.
class CMPPlaceholder final : public BaseCMP {
 public:
  std::string Name() const override { return "placeholder"; }
  void Load() override;
  void Show() override;
  void ForceShow() override;
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
