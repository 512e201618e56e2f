/*
 * Declares a URI that keeps its text and an intent whose contents are handed out by value, so that
 * a reader works on its own copy while Java code may go on changing the intent.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java/stand_in_class.h"

namespace Glimmet::Platform::Java {

/// "android.net.Uri": an address, kept as its text.
class AndroidUri : public StandInObject {
 public:
  explicit AndroidUri(std::string text);

  const std::string& Text() const { return text; }

 private:
  std::string text;
};

/// "android.content.Intent": what an activity is asked to start.
class AndroidIntent : public StandInObject, public std::enable_shared_from_this<AndroidIntent> {
 public:
  static constexpr std::string_view kClassName = "android.content.Intent";

  explicit AndroidIntent(const JavaArgs& args);

  struct Contents {
    std::string action;
    std::string data;
    std::string type;
    std::string package;
    std::vector<std::string> categories;
    int32_t flags = 0;
    std::map<std::string, std::string> extras;
  };
  Contents Read() const;

 private:
  // Mutable so that the const `Read` can lock it while it copies `contents`.
  mutable std::mutex mutex;
  Contents contents;
};

}  // namespace Glimmet::Platform::Java
