#pragma once
// Counts heap allocations in a benchmark binary: every benchmark links the replaced
// global operator new of AllocationCounter.cpp, so a suite reads the count before and
// after its timed loop to report allocations per frame.
namespace bench {

long long AllocationCount();

} // namespace bench
