#include "support/platform/heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace тувра::платформа {

void подготовить_кучу() {
#if defined(__GLIBC__)
  // One heap for every thread. With an arena per thread, what the reader thread frees (a
  // message's buffers) and what the analysis thread frees stays with that thread beside the
  // others' free memory: the process holds the sum of what each thread needs at most. In one
  // heap the memory a check frees serves the next message, whichever thread reads or checks it;
  // the threads seldom allocate at the same moment, and small blocks come from each thread's
  // own cache anyway.
  mallopt(M_ARENA_MAX, 1);
  // glibc raises its threshold for mapping a block of its own to the size of every large block
  // that is freed, and its threshold for giving the top of the heap back with it, so that the
  // heap grows with the largest block ever freed. Fixed thresholds: blocks come from the heap up
  // to glibc's largest threshold, and the heap keeps up to 64 MiB free at its top, which holds
  // what a message on a document of a few megabytes takes, so the next one finds it resident.
  // Beyond that the top goes back to the system.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void вернуть_свободную_память() {
#if defined(__GLIBC__)
  // Not only the top: the whole pages inside free blocks below live blocks go back as well.
  malloc_trim(0);
#endif
}

}  // namespace тувра::платформа
