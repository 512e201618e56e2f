#pragma once

#include "framework/device/cloud/base_user_data_synchronizer.h"

namespace Glimmet::Vorn::Ostrel::Tools::Cloud {

/// For a platform without a cloud: the start-up request ends at once, so the loader need not wait, and nothing is
/// ever stored or answered.
class UserDataSynchronizerPlaceholder final : public BaseUserDataSynchronizer {
 public:
  void GetLastCloudUpdateTimestamp(TextCallback /*onSuccess*/, Callback /*onFail*/) override { SetIsRequesting(false); }
  void SetLastCloudUpdateTimestamp(const std::string& /*timestamp*/, Callback /*onSuccess*/,
                                   Callback /*onFail*/) override {}
  void GetCloudData(TextCallback /*onSuccess*/, Callback /*onEmpty*/, Callback /*onFail*/) override {
    SetIsRequesting(false);
  }
  void SetCloudData(const DataMap& /*data*/, Callback /*onSuccess*/, Callback /*onFail*/) override {}
  void GetSpecificCloudData(const std::string& /*key*/, TextCallback /*onSuccess*/, Callback /*onEmpty*/,
                            Callback /*onFail*/) override {}
  void SetSpecificCloudData(const std::string& /*key*/, const DataMap& /*data*/, Callback /*onSuccess*/,
                            Callback /*onFail*/) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Cloud
