#pragma once

#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel {

/// The service that opens the system's share sheet.
class BaseSocialMediaManager {
 public:
  virtual ~BaseSocialMediaManager() = default;
  virtual void Share(const std::string& text) = 0;
  virtual void Share(std::string_view imageBytes, const std::string& imageName) = 0;
};

class SocialMediaManagerPlaceholder final : public BaseSocialMediaManager {
 public:
  void Share(const std::string&) override {}
  void Share(std::string_view, const std::string&) override {}
};

}  // namespace Glimmet::Vorn::Ostrel
