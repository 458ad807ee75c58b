// The process's heap, set up once for a program that takes in one large text after another.
#pragma once

namespace тувра::платформа {

// Keeps the memory one message frees for the next, in one heap for all threads, without letting
// what is freed pile up beyond what a message takes. Called first thing in main, before any
// thread starts. On Windows the process heap is already one heap for all threads.
void подготовить_кучу();

// Gives the heap's free memory back to the system, wherever in the heap it lies, for a program
// that will not need it again soon. Costs a walk over the heap's free blocks, and the next
// large block comes fresh from the system.
void вернуть_свободную_память();

}  // namespace тувра::платформа
