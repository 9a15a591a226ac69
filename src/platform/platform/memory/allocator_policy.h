#pragma once

// How the process's memory allocator keeps memory that was given back to it.
namespace AllocatorPolicy {

// Called once, first thing in main(). With the GNU C library, freed memory up
// to keptBytes stays in the process for the next allocations, and only blocks
// of directBytes or more go to the system and back on their own: a list page
// of thousands of records is tens of thousands of small blocks freed together,
// which the library's self-adjusting limits returned to the system or kept
// depending on which small block happened to lie above them, so the next page
// was decoded at one speed or the other (faulting every page of its memory in
// again). Elsewhere the allocator keeps its own policy and nothing is set.
// False when the library refused a setting.
bool keepFreedMemory();

inline constexpr unsigned long keptBytes = 64ul << 20;
inline constexpr unsigned long directBytes = 32ul << 20; // the library's largest

} // namespace AllocatorPolicy
