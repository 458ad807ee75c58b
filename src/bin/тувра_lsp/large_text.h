// Which messages work on a large text: those get a thread of their own, and once the last large
// text is closed the memory its checks took goes back to the system.
#pragma once

#include <cstddef>

#include "documents.h"
#include "transport/message.h"

namespace тувра::lsp {

// Below this much text a message's memory is small beside the cost of a thread of its own.
inline constexpr std::size_t большой_текст = std::size_t{1} << 20;

// Whether the message brings a large text, or names an open document whose text is large. Only
// the message's own document counts: a large text open beside it costs this message nothing.
bool работа_с_большим_текстом(const Документы& документы, const Message& сообщение);

// Whether any open document's text is large.
bool открыт_большой_текст(const Документы& документы);

}  // namespace тувра::lsp
