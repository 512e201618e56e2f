#pragma once

#include <nlohmann/json.hpp>

#include "backend/message.h"

namespace Glimmet::Backend {

/// An answer with a JSON body, written compactly; text that is not UTF-8 is replaced rather than refused.
inline Response JsonAnswer(const nlohmann::json& body, int status = 200) {
  return {.status = status,
          .contentType = "application/json",
          .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace Glimmet::Backend
