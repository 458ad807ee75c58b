/*
 * Answers hover, definition and completion requests from the stored document texts and sends the
 * reply on the connection. ответ_на sends completion to a reply whose result is already JSON text,
 * and every other method goes through результат_для. That function answers hover and definition,
 * and gives a null result for any other method. Params that do not convert become a server error
 * returned to the caller instead of a reply, and a failed send is returned as ОшибкаОтправки.
 */
#include "requests.h"

#include <string_view>
#include <utility>

#include "completion.h"
#include "definition.h"
#include "hover.h"
#include "protocol.h"
#include "support/propagate.h"

namespace тувра::lsp {

namespace {

using json = nlohmann::json;

template <class T>
Итог<T, ОшибкаСервера> параметры_запроса(const Request& запрос) {
  // json(запрос.params) makes a copy, so the request, which is const here, keeps its params.
  auto прочитано = из_json<T>(json(запрос.params));
  if (!прочитано) return Неудача{ОшибкаСервера{std::move(прочитано).error()}};
  return std::move(*прочитано);
}

// A URI that is not open reads as the empty text.
std::string_view текст_документа(const Документы& документы, const url::Url& uri) {
  const auto найден = документы.find(uri);
  // The handlers then work on an empty text instead of failing.
  return найден == документы.end() ? std::string_view() : std::string_view(найден->second);
}

Итог<json, ОшибкаСервера> наведение(const Документы& документы, const Request& запрос) {
  ТУВРА_ВЗЯТЬ(п, параметры_запроса<HoverParams>(запрос));
  auto текст =
      подсказка_при_наведении(текст_документа(документы, п.textDocument.uri), п.position.line, п.position.character);
  // Without hover text the result is JSON null, not an error.
  if (!текст) return json(nullptr);
  return json(Hover{MarkupContent{"markdown", std::move(*текст)}});
}

// The longest answer, one item for every declaration of the document: written straight as text.
Итог<Response, ОшибкаСервера> дополнение(const Документы& документы, const Request& запрос) {
  ТУВРА_ВЗЯТЬ(п, параметры_запроса<CompletionParams>(запрос));
  // The list's JSON text is handed over already written, so no JSON value is built for the whole
  // list.
  return ответ_с_готовым_результатом(запрос.id, список_дополнений_json(текст_документа(документы, п.textDocument.uri)));
}

Итог<json, ОшибкаСервера> определение(const Документы& документы, const Request& запрос) {
  ТУВРА_ВЗЯТЬ(п, параметры_запроса<GotoDefinitionParams>(запрос));
  const url::Url& uri = п.textDocument.uri;
  auto место = переход_к_определению(uri, текст_документа(документы, uri), п.position.line, п.position.character);
  if (!место) return json(nullptr);
  return json(*место);
}

Итог<json, ОшибкаСервера> результат_для(const Документы& документы, const Request& запрос) {
  if (запрос.method == "textDocument/hover") return наведение(документы, запрос);
  if (запрос.method == "textDocument/definition") return определение(документы, запрос);
  // Any other request method gets a null result, not an error.
  return json(nullptr);
}

Итог<Response, ОшибкаСервера> ответ_на(const Документы& документы, const Request& запрос) {
  if (запрос.method == "textDocument/completion") return дополнение(документы, запрос);
  // A params conversion error returns here, before any reply is built.
  ТУВРА_ВЗЯТЬ(результат, результат_для(документы, запрос));
  return успешный_ответ(запрос.id, std::move(результат));
}

}  // namespace

Итог<Пусто, ОшибкаСервера> обработать_запрос(Соединение& соединение, const Документы& документы,
                                             const Request& запрос) {
  ТУВРА_ВЗЯТЬ(ответ, ответ_на(документы, запрос));
  // The response is moved into the connection; if the send fails, it becomes an ОшибкаОтправки
  // server error.
  if (!соединение.отправить(std::move(ответ))) {
    return Неудача{ОшибкаСервера{ОшибкаОтправки{}}};
  }
  return Пусто{};
}

}  // namespace тувра::lsp
