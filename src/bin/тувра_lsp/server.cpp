#include "server.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "diagnostics.h"
#include "large_text.h"
#include "protocol.h"
#include "requests.h"
#include "support/platform/heap.h"
#include "support/platform/thread.h"
#include "support/propagate.h"

namespace тувра::lsp {

namespace {

template <class T>
Итог<T, ОшибкаСервера> параметры(nlohmann::json&& значение) {
  auto прочитано = из_json<T>(std::move(значение));
  if (!прочитано) return Неудача{ОшибкаСервера{std::move(прочитано).error()}};
  return std::move(*прочитано);
}

// Stores the text under the URI. The text it replaces goes at once: a string's move assignment
// would hand it to the string moved from, which lives on through the document's check.
Документы::iterator сохранить(Документы& документы, url::Url&& uri, std::string&& текст) {
  auto место = документы.try_emplace(std::move(uri)).first;
  место->second.swap(текст);
  { const std::string прежний = std::move(текст); }
  return место;
}

Итог<Пусто, ОшибкаСервера> открыть(Соединение& соединение, Документы& документы, nlohmann::json&& значение) {
  ТУВРА_ВЗЯТЬ(п, параметры<DidOpenTextDocumentParams>(std::move(значение)));
  const auto место = сохранить(документы, std::move(п.textDocument.uri), std::move(п.textDocument.text));
  return проверить_документ(соединение, место->first, место->second);
}

Итог<Пусто, ОшибкаСервера> изменить(Соединение& соединение, Документы& документы, nlohmann::json&& значение) {
  ТУВРА_ВЗЯТЬ(п, параметры<DidChangeTextDocumentParams>(std::move(значение)));
  if (п.contentChanges.empty()) return Пусто{};
  const auto место = сохранить(документы, std::move(п.textDocument.uri), std::move(п.contentChanges.back().text));
  return проверить_документ(соединение, место->first, место->second);
}

Итог<Пусто, ОшибкаСервера> закрыть(Соединение& соединение, Документы& документы, nlohmann::json&& значение) {
  ТУВРА_ВЗЯТЬ(п, параметры<DidCloseTextDocumentParams>(std::move(значение)));
  документы.erase(п.textDocument.uri);
  return опубликовать_диагностику(соединение, п.textDocument.uri, {});
}

Итог<Пусто, ОшибкаСервера> уведомление(Соединение& соединение, Документы& документы, Notification&& n) {
  if (n.method == "textDocument/didOpen") return открыть(соединение, документы, std::move(n.params));
  if (n.method == "textDocument/didChange") return изменить(соединение, документы, std::move(n.params));
  if (n.method == "textDocument/didClose") return закрыть(соединение, документы, std::move(n.params));
  return Пусто{};
}

// As much as the main thread has: threads of unchosen size get the same (see the top CMakeLists).
constexpr std::size_t стек_сообщения = std::size_t{8} << 20;

// A thread keeps some of the small blocks it frees in a cache of its own; to the heap they stay
// in use wherever they lie. A thread that lived on would leave them scattered through the memory
// a check of a large text freed, cutting it into pieces too small for the next message's large
// buffers, which would then come fresh from the system on top of it. A thread that ends gives
// its cache back: the next message finds the heap's free memory in one piece. Only a message on
// a large text gets one: the others take too little for their scattered blocks to matter, and
// a thread for each would cost them more than their own work.
//
// While a large text stays open its next message needs the memory this one freed; once the last
// one is gone, the memory goes back to the system rather than stay with the server for its run.
Итог<bool, ОшибкаСервера> обработать_в_своём_потоке(Соединение& соединение, Документы& документы, Message сообщение) {
  std::optional<Итог<bool, ОшибкаСервера>> итог;
  const std::function<void()> работа = [&] {
    итог.emplace(обработать_сообщение(соединение, документы, std::move(сообщение)));
  };
  const bool большой = работа_с_большим_текстом(документы, сообщение);
  if (!большой || !платформа::выполнить_в_потоке(стек_сообщения, работа)) работа();
  if (большой && !открыт_большой_текст(документы)) платформа::вернуть_свободную_память();
  return std::move(*итог);
}

}  // namespace

nlohmann::json возможности_сервера() { return nlohmann::json(ServerCapabilities{}); }

Итог<bool, ОшибкаСервера> обработать_сообщение(Соединение& соединение, Документы& документы, Message сообщение) {
  if (auto* запрос = std::get_if<Request>(&сообщение)) {
    auto завершение = соединение.проверить_завершение(*запрос);
    if (!завершение) return Неудача{ОшибкаСервера{std::move(завершение).error()}};
    if (*завершение) return true;
    ТУВРА_ТРЕБОВАТЬ(обработать_запрос(соединение, документы, *запрос));
    return false;
  }
  if (auto* n = std::get_if<Notification>(&сообщение)) {
    ТУВРА_ТРЕБОВАТЬ(уведомление(соединение, документы, std::move(*n)));
  }
  return false;
}

Итог<Пусто, ОшибкаСервера> запустить_сервер(Соединение& соединение) {
  auto начальные = соединение.рукопожатие(возможности_сервера());
  if (!начальные) return Неудача{ОшибкаСервера{std::move(начальные).error()}};
  // Held, unread, for the whole run.
  ТУВРА_ВЗЯТЬ(параметры_клиента, параметры<InitializeParams>(std::move(*начальные)));
  (void)параметры_клиента;
  Документы документы;
  for (;;) {
    auto сообщение = соединение.получить();
    if (!сообщение) break;
    ТУВРА_ВЗЯТЬ(конец, обработать_в_своём_потоке(соединение, документы, std::move(*сообщение)));
    if (конец) break;
  }
  auto итог = соединение.завершить();
  if (!итог) return Неудача{ОшибкаСервера{std::move(итог).error()}};
  return Пусто{};
}

Итог<Пусто, ОшибкаСервера> запустить_сервер() {
  auto соединение = Соединение::стандартное();
  return запустить_сервер(*соединение);
}

}  // namespace тувра::lsp
