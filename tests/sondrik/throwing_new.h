// This test program's operator new can be told to throw at the n-th
// allocation after arming: the way to make an allocation inside the library
// fail on purpose.
#pragma once

namespace sondriktest {

enum class Throw { BadAlloc, Other }; // Other: a std::runtime_error "disk on fire"

// Arms operator new while it lives: allocation number `at` (from 1) throws.
class ThrowingAllocation {
public:
    ThrowingAllocation(long at, Throw what);
    ~ThrowingAllocation();
    ThrowingAllocation(const ThrowingAllocation&) = delete;
    ThrowingAllocation& operator=(const ThrowingAllocation&) = delete;

    // Whether the code under test came as far as the allocation that throws.
    bool reached() const;
};

} // namespace sondriktest
