#pragma once

#include <map>
#include <string>

namespace Glimmet::Backend {

struct Request {
  std::string method;
  /// Unescaped, without the query.
  std::string path;
  std::map<std::string, std::string> query;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;

  /// Empty when there is none.
  std::string Header(const std::string& lowerCaseName) const {
    const auto found = headers.find(lowerCaseName);
    return found == headers.end() ? std::string() : found->second;
  }
};

/// The answer to a HEAD request is sent without its body.
struct Response {
  int status = 200;
  std::map<std::string, std::string> headers;
  std::string contentType = "text/plain";
  std::string body;
};

}  // namespace Glimmet::Backend
