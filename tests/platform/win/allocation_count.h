// A test program linked with allocation_count.cpp counts what operator new
// hands out on each thread, so that a test can check that a call allocates
// nothing. It replaces operator new for the whole program.
#pragma once

namespace wintest {

// Allocations through operator new on the calling thread so far.
long allocationsOnThisThread();

} // namespace wintest
