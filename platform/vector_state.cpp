#include "platform/vector_state.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

namespace quarnel {

namespace {

// Built for AVX alone; called only where the processor has it.
__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

const bool hasAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

}  // namespace

void clearUpperVectorState() {
    if (hasAvx) zeroUpper();
}

}  // namespace quarnel

#else

namespace quarnel {

void clearUpperVectorState() {}

}  // namespace quarnel

#endif
