#include "support/platform/heap.h"

#include <malloc.h>

namespace тувра::платформа {

// Nothing to do: malloc goes to the process heap, which takes blocks above its threshold for
// virtual memory (about 512 KiB on 64-bit) straight from VirtualAlloc and gives them back with
// VirtualFree when they are freed, so large passing blocks do not stay resident.
void подготовить_кучу() {}

// The C runtime compacts the heap malloc takes from (HeapCompact): free blocks side by side merge,
// and the heap decommits what its own thresholds let it. The large blocks went back when freed.
void вернуть_свободную_память() { _heapmin(); }

}  // namespace тувра::платформа
