#pragma once
// Counts the program's heap allocations, for the tests of routines that run
// on every slider step and must not touch the heap. Linking HeapCount.cpp
// into a test replaces the global operator new of that test program.

namespace stern::testing {

// Allocations through operator new since the program started.
long HeapAllocations();

}  // namespace stern::testing
