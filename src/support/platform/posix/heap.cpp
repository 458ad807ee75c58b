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
  // they are freed. Fixed thresholds keep each block of a megabyte and more (a large document's
  // text, its copies, the larger buffers of its check) in a mapping of its own, unmapped when
  // freed. Smaller blocks still come from the heap, whose top is given back once 4 MiB of it is
  // free: lower values would make an ordinary document's check fault in fresh pages each time.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

}  // namespace тувра::платформа
