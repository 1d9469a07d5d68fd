// Which instruction sets the level search is compiled for.
//
// Every build has the portable search, plain C++ that means the same on
// every processor and byte order. On x86-64 the search is compiled twice
// more, for x86-64-v2 (SSSE3, POPCNT) and x86-64-v3 (AVX2, BMI2), whatever
// the build's own baseline; the program picks the best its processor runs
// once, at run time. A build configured with FOURFALL_ENGINE_ISA=portable
// defines FOURFALL_ENGINE_PORTABLE and keeps the portable search alone,
// on any machine, for tests and measurement.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(FOURFALL_ENGINE_PORTABLE)
#define FOURFALL_X86_KERNELS 1
#endif

// One compiled copy of the search. Fastest is the best one this processor
// runs; the others name a copy, which tests compare with each other.
enum class SearchKernel { Fastest, Portable, X86_64_V2, X86_64_V3 };

// True when this build has `kernel` and the processor runs it (always for
// Fastest and Portable).
bool SearchKernelAvailable(SearchKernel kernel);

// The copy Fastest stands for here, and a name for any copy:
// "portable", "x86-64-v2" or "x86-64-v3".
SearchKernel FastestSearchKernel();
const char* SearchKernelName(SearchKernel kernel);
