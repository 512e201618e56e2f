#pragma once

/// The status codes that both the web clients and the local services give a name.
namespace Glimmet::HttpStatus {

inline constexpr int kNotFound = 404;

}  // namespace Glimmet::HttpStatus
