#pragma once

namespace Glimmet {

/// How many containers may lie one inside another in JSON text that comes from outside the program: a peer's request
/// or answer, or a file that another user or a damaged disk may have changed. Writing a value out, copying or
/// comparing it recurses once a level, so a document nested without end would exhaust the stack long after it was
/// read. Every reader of such text keeps to this one depth.
constexpr int kMaxJsonDepth = 256;

}  // namespace Glimmet
