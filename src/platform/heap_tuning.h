#pragma once
// How the C library's heap hands memory back to the system.

// Large blocks (decoded pictures and sounds, texture words) get pages of their own, returned to
// the system when freed. Left to itself the heap raises that bar after the first such free, so
// the buffers the loading's worker threads decode stay behind in their threads' arenas once the
// textures are made, as memory the process holds and never uses again.
void ReturnLargeBlocksWhenFreed();
