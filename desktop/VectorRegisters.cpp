#include "desktop/VectorRegisters.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace stern {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Compiled for AVX, and only called where the processor has it.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

}  // namespace

void ClearUpperVectorRegisters() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) ZeroUpper();
}

#else

void ClearUpperVectorRegisters() {}

#endif

}  // namespace stern
