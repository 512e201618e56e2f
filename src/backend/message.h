#pragma once

#include <map>
#include <string>
#include <vector>

namespace Glimmet::Backend {

/// A part of a multipart form.
struct FormPart {
  std::string name;
  std::string fileName;
  std::string contentType;
  std::string body;
};

struct Request {
  std::string method;
  /// Unescaped, without the query.
  std::string path;
  std::map<std::string, std::string> query;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  /// Empty for a multipart form, whose parts are here instead.
  std::string body;
  std::vector<FormPart> formParts;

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
