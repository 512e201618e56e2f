#pragma once

#include <string>

namespace Glimmet::Vorn::Ostrel::Tools::Support {

/// One extra labelled line of a support mail.
class MailInfo {
 public:
  MailInfo(std::string label, std::string value) : label(std::move(label)), value(std::move(value)) {}

  const std::string& Label() const { return label; }
  const std::string& Value() const { return value; }
  std::string ToString() const { return label + ": " + value; }

 private:
  std::string label;
  std::string value;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools::Support
