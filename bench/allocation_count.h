// Number of allocations made so far by the benchmark program (its global
// operator new counts every call). Benchmarks read it before and after a
// timed loop to show that the loop allocates nothing.
#pragma once

long long Bench_Allocation_Count();
