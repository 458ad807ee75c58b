#include "support/platform/heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace тувра::платформа {

void подготовить_кучу() {
#if defined(__GLIBC__)
  // One heap for every thread. With an arena per thread, what the reader thread frees (a
  // message's buffers) and what the analysis thread frees stays with that thread, and each
  // keeps its own free memory beside the others': the process holds the sum of what each
  // thread needs at most, and the check's blocks come fresh from the system every time. In
  // one heap the blocks a check frees serve the next message, whichever thread reads or
  // checks it; the threads seldom allocate at the same moment, and small blocks come from
  // each thread's own cache anyway.
  mallopt(M_ARENA_MAX, 1);
  // glibc raises its threshold for mapping a block of its own to the size of every large block
  // that is freed; from then on blocks of that size come from the heap and stay resident after
  // they are freed. Fixed thresholds map a block afresh only when the heap has no free room for
  // it, and give the top of the heap back once 8 MiB of it is free: enough to keep what a
  // request on a large document takes again, not so much that the free room after a check of
  // one adds to the next message's peak.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

}  // namespace тувра::платформа
