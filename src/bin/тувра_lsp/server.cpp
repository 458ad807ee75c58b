#include "server.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "diagnostics.h"
#include "protocol.h"
#include "requests.h"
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
// Below this much text a message's memory is small beside the cost of a thread of its own.
constexpr std::size_t большой_текст = std::size_t{1} << 20;

// The text a notification brings, or 0; its params are converted and checked later.
std::size_t длина_принесённого_текста(const Message& сообщение) {
  const auto* n = std::get_if<Notification>(&сообщение);
  if (n == nullptr || !n->params.is_object()) return 0;
  const nlohmann::json* текст = nullptr;
  if (n->method == "textDocument/didOpen") {
    const auto документ = n->params.find("textDocument");
    if (документ != n->params.end() && документ->is_object() && документ->contains("text"))
      текст = &(*документ)["text"];
  } else if (n->method == "textDocument/didChange") {
    const auto изменения = n->params.find("contentChanges");
    if (изменения != n->params.end() && изменения->is_array() && !изменения->empty() && изменения->back().is_object() &&
        изменения->back().contains("text")) {
      текст = &изменения->back()["text"];
    }
  }
  return текст != nullptr && текст->is_string() ? текст->get_ref<const std::string&>().size() : 0;
}

bool работа_с_большим_текстом(const Документы& документы, const Message& сообщение) {
  if (длина_принесённого_текста(сообщение) >= большой_текст) return true;
  for (const auto& [uri, текст] : документы) {
    if (текст.size() >= большой_текст) return true;
  }
  return false;
}

// A thread keeps some of the small blocks it frees in a cache of its own; to the heap they stay
// in use wherever they lie. A thread that lived on would leave them scattered through the memory
// a check of a large text freed, cutting it into pieces too small for the next message's large
// buffers, which would then come fresh from the system on top of it. A thread that ends gives
// its cache back: the next message finds the heap's free memory in one piece.
Итог<bool, ОшибкаСервера> обработать_в_своём_потоке(Соединение& соединение, Документы& документы, Message сообщение) {
  std::optional<Итог<bool, ОшибкаСервера>> итог;
  const std::function<void()> работа = [&] {
    итог.emplace(обработать_сообщение(соединение, документы, std::move(сообщение)));
  };
  if (!работа_с_большим_текстом(документы, сообщение) || !платформа::выполнить_в_потоке(стек_сообщения, работа)) {
    работа();
  }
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
