#include "support/platform/heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace тувра::платформа {

void подготовить_кучу() {
#if defined(__GLIBC__)
  // glibc raises its threshold for mapping a block of its own to the size of every large block
  // that is freed; from then on blocks of that size come from the heap and stay resident after
  // they are freed. Fixed thresholds keep each large block in a mapping of its own, unmapped
  // when freed, and give the top of the heap back once this much of it is free.
  constexpr int порог = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, порог);
  mallopt(M_TRIM_THRESHOLD, порог);
#endif
}

}  // namespace тувра::платформа
