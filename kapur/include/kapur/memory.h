// The process's free heap memory, given back to the system.
#pragma once

namespace kapur {

// Hands the pages the allocator holds free back to the system. Images are large, short-lived
// blocks: after a scene is replaced, glibc's allocator keeps the freed pixels of the old one
// inside its heap, and resident memory then follows the largest mix of screens seen so far
// rather than what is in use. Costs a walk of the free lists (about a millisecond); the director
// calls it once per scene switch. Allocators that return memory by themselves (Android's)
// need nothing, and there it does nothing.
void releaseFreeMemory();

}  // namespace kapur
