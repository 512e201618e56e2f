#pragma once

#include <stdexcept>

namespace Glimmet::Vorn::Ostrel::Tools {

/// What the JSON reader, the writer and the typed mapping throw for the few faults that they do not absorb.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Glimmet::Vorn::Ostrel::Tools
