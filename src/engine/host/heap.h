#pragma once

namespace Glimmet {

/// Fits the C library's allocator to a game; a program calls it once, at its start. Pictures go back to the system as
/// soon as they are freed, and the scratch memory that each frame takes and frees does not.
void TuneHeap();

}  // namespace Glimmet
