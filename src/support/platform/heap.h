// The process's heap, set up once for a program that takes in one large text after another.
#pragma once

namespace тувра::платформа {

// Keeps the memory one message frees for the next, in one heap for all threads, without letting
// what is freed pile up beyond what a message takes. Called first thing in main, before any
// thread starts. On Windows the process heap is already one heap for all threads.
void подготовить_кучу();

}  // namespace тувра::платформа
