/*
 * Decides whether a message works on a text of at least большой_текст bytes (1 MiB). A message
 * counts by the text it carries itself (the text of a didOpen, or the last change of a didChange),
 * or by the stored text of the document its textDocument.uri names. That second lookup parses the
 * URI, and it is done only while some open document is large. Malformed params never fail here: a
 * missing or mistyped member only makes the message count as not large.
 */
#include "large_text.h"

#include <algorithm>
#include <string>

#include "url/url.h"

namespace тувра::lsp {

namespace {

// Params are converted and checked later: here whatever is not as expected counts as absent.
const nlohmann::json* член(const nlohmann::json* объект, const char* ключ) {
  // Accepting null lets calls nest: in член(член(p, "textDocument"), "text") a missing
  // textDocument gives null instead of failing.
  if (объект == nullptr || !объект->is_object()) return nullptr;
  const auto найден = объект->find(ключ);
  return найден == объект->end() ? nullptr : &*найден;
}

const nlohmann::json* параметры(const Message& сообщение) {
  // Other kinds of message have no params and give null.
  if (const auto* n = std::get_if<Notification>(&сообщение)) return &n->params;
  if (const auto* запрос = std::get_if<Request>(&сообщение)) return &запрос->params;
  return nullptr;
}

std::size_t длина_принесённого_текста(const Message& сообщение) {
  const auto* n = std::get_if<Notification>(&сообщение);
  // Only notifications bring a text; requests measure as 0.
  if (n == nullptr) return 0;
  const nlohmann::json* текст = nullptr;
  if (n->method == "textDocument/didOpen") {
    текст = член(член(&n->params, "textDocument"), "text");
  } else if (n->method == "textDocument/didChange") {
    const nlohmann::json* изменения = член(&n->params, "contentChanges");
    if (изменения != nullptr && изменения->is_array() && !изменения->empty()) {
      // Only the last change is measured; a didChange that holds one full text is measured by the
      // whole new document.
      текст = член(&изменения->back(), "text");
    }
  }
  // A text that is absent or not a string measures as 0, so on its own it never counts as large.
  return текст != nullptr && текст->is_string() ? текст->get_ref<const std::string&>().size() : 0;
}

// The stored text of the document the message names, or null.
const std::string* текст_документа(const Документы& документы, const Message& сообщение) {
  const nlohmann::json* uri = член(член(параметры(сообщение), "textDocument"), "uri");
  if (uri == nullptr || !uri->is_string()) return nullptr;
  // The URI is parsed so that the lookup uses the same key type as the stored documents; a URI
  // that does not parse gives null.
  const auto адрес = url::parse(uri->get_ref<const std::string&>());
  if (!адрес) return nullptr;
  const auto найден = документы.find(*адрес);
  return найден == документы.end() ? nullptr : &найден->second;
}

}  // namespace

bool открыт_большой_текст(const Документы& документы) {
  return std::any_of(документы.begin(), документы.end(),
                     [](const auto& документ) { return документ.second.size() >= большой_текст; });
}

bool работа_с_большим_текстом(const Документы& документы, const Message& сообщение) {
  // Checked first, so a didOpen of a large text counts even before its document is stored.
  if (длина_принесённого_текста(сообщение) >= большой_текст) return true;
  // Without a large text open the message's URI need not be read here as well.
  if (!открыт_большой_текст(документы)) return false;
  const std::string* текст = текст_документа(документы, сообщение);
  // The comparison is >=, so a text of exactly 1,048,576 bytes counts as large.
  return текст != nullptr && текст->size() >= большой_текст;
}

}  // namespace тувра::lsp
