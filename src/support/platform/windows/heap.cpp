#include "support/platform/heap.h"

namespace тувра::платформа {

// Nothing to do: malloc goes to the process heap, which takes blocks above its threshold for
// virtual memory (about 512 KiB on 64-bit) straight from VirtualAlloc and gives them back with
// VirtualFree when they are freed, so large passing blocks do not stay resident.
void подготовить_кучу() {}

}  // namespace тувра::платформа
