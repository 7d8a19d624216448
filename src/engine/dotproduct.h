#pragma once

#include <cstdint>

// Exact sum of a[i] * b[i] over two arrays of signature cell values (each at most 16 x 765 = 12240).
// This is the hot loop of the visual compare. The dispatched entry point uses AVX2 when the processor has
// it, chosen once during static initialisation, before main() runs; both methods give the same exact sum.
uint64_t DotProduct(const uint16_t* a, const uint16_t* b, int count);

// The methods themselves, for tests and benchmarks. Avx2 needs a processor with AVX2.
uint64_t DotProductPortable(const uint16_t* a, const uint16_t* b, int count);
uint64_t DotProductAvx2(const uint16_t* a, const uint16_t* b, int count);

bool HasAvx2();
