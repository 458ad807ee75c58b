// The process's heap, set up once for a program that takes in one large text after another.
#pragma once

namespace тувра::платформа {

// Makes large blocks go back to the system when they are freed, so that a program holding a
// few large texts at a time keeps no more resident than those. Called first thing in main,
// before any thread starts.
void подготовить_кучу();

}  // namespace тувра::платформа
