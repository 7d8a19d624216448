#pragma once

#include <cstdint>

// Exact sum of a[i] * b[i] over two arrays of signature cell values (each at most 16 x 765 = 12240).
// This is the hot loop of the visual compare. The dispatched entry point switches to AVX2 during static
// initialisation, before main() runs, when the processor has it; both methods give the same exact sum.
uint64_t DotProduct(const uint16_t* a, const uint16_t* b, int count);

// The methods themselves, for tests and benchmarks. Avx2 needs a processor with AVX2.
uint64_t DotProductPortable(const uint16_t* a, const uint16_t* b, int count);
uint64_t DotProductAvx2(const uint16_t* a, const uint16_t* b, int count);

bool HasAvx2();
