#pragma once

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// The service behind `UserDataSynchronizer`.
class BaseUserDataSynchronizer {
 public:
  virtual ~BaseUserDataSynchronizer() = default;

  /// Fetches the cloud copy, and clears `isRequesting` once it has come or failed.
  virtual void GetCloudData() = 0;

  bool isRequesting = false;
};

/// For a platform without a cloud: the loading screen need not wait.
class UserDataSynchronizerPlaceholder final : public BaseUserDataSynchronizer {
 public:
  void GetCloudData() override { isRequesting = false; }
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
