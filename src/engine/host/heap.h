#pragma once

namespace Glimmet {

/// Fits the C library's allocator to a game; a program calls it once, at its start. Pictures go back to the system as
/// soon as they are freed, and the scratch memory that each frame takes and frees does not.
void TuneHeap();

/// Gives the system back the free pages scattered through the heap, which the allocator only returns from its top. A
/// worker does it, so no frame waits for it; call it when a large piece of work has ended and its memory is not
/// wanted again soon, such as the building of a level.
void GiveBackFreeMemory();

/// Touches as much of the heap as it keeps free, so that the allocations that follow find their pages resident rather
/// than take a fault on each: for a wait that comes before work that allocates much.
void WarmHeap();

}  // namespace Glimmet
