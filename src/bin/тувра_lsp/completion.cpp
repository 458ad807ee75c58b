/*
 * Builds the completion list of a document in two forms that share one enumeration.
 * перечислить_дополнения hands each item to a callback as borrowed string views: first every
 * reference row, then the declarations of the parsed document. список_дополнений copies each item
 * into a CompletionItem, while список_дополнений_json writes each item straight into one JSON text
 * without building a list first. The views point into the reference table, the parsed program and
 * one shared detail buffer, so a callback must use or copy an item before it returns.
 */
#include "completion.h"

#include <optional>
#include <string>
#include <variant>

#include "document_declarations.h"
#include "signatures.h"
#include "transport/json_writer.h"

namespace тувра::lsp {

namespace {

// One item as the enumeration hands it over; the texts live until the handler returns.
struct ЧастиЭлемента {
  std::string_view label;
  int kind = 0;
  std::string_view detail;
  std::optional<std::string_view> documentation;
};

// Items of the declarations; `detail` is made in one buffer, used again for every item.
template <class Приём>
struct ЭлементОбъявления {
  Приём& приём;
  std::string& detail;
  ТекстыТипов& типы;

  // Module imports give no item.
  void operator()(const ПодключениеМодуля&) const {}
  void operator()(const ОбъявлениеСтруктуры& с) const {
    detail = "структура (";
    detail += std::to_string(с.поля.size());
    detail += " полей)";
    // A struct with 3 fields gets the detail "структура (3 полей)".
    приём(ЧастиЭлемента{с.имя, виды_дополнений::Struct, detail, std::nullopt});
  }
  void operator()(const ОбъявлениеФункции& ф) const { функция("функция", ф); }
  void operator()(const ОбъявлениеКонтракта& к) const {
    detail = "контракт (";
    detail += std::to_string(к.методы.size());
    detail += " метод(ов))";
    приём(ЧастиЭлемента{к.имя, виды_дополнений::Interface, detail, std::nullopt});
  }
  void operator()(const ВнешняяФункция& ф) const { функция("внешняя функция", ф); }

  // detail begins with the keyword, and the parameters and return type are appended to it; типы is
  // one object shared by all functions of one enumeration.
  template <class Функция>
  void функция(std::string_view слово, const Функция& ф) const {
    detail = слово;
    дописать_сигнатуру(detail, ф.параметры, ф.тип_возврата, ПустойРезультат::без_суффикса, типы);
    приём(ЧастиЭлемента{ф.имя, виды_дополнений::Function, detail, std::nullopt});
  }
};

ЧастиЭлемента части_из_справки(const СтатьяСправки& статья) {
  ЧастиЭлемента части{статья.слово, виды_разделов_справки(статья.раздел), статья.заголовок, std::nullopt};
  // An empty explanation leaves documentation unset, so the item is written without that member.
  if (!статья.пояснение.empty()) части.documentation = статья.пояснение;
  return части;
}

// Every item of the list in order, handed to `приём` one at a time.
template <class Приём>
void перечислить_дополнения(std::string_view текст, Приём приём) {
  for (const СтатьяСправки& статья : справка_языка()) приём(части_из_справки(статья));
  // The reference items have already gone out, so a text that does not parse still yields them;
  // the enumeration just ends here.
  const auto программа = разобрать_документ(текст);
  if (!программа) return;
  std::string detail;
  ТекстыТипов типы;
  // One visitor serves every declaration, and each item overwrites detail, so an earlier item's
  // detail view no longer holds its own text.
  const ЭлементОбъявления<Приём> элемент{приём, detail, типы};
  for (const Объявление& объявление : программа->программа.объявления) std::visit(элемент, объявление.вид);
}

CompletionItem элемент(const ЧастиЭлемента& части) {
  // Copies every view into owned strings, because the views stop being valid once the handler
  // returns.
  CompletionItem элемент{std::string(части.label), части.kind, std::string(части.detail), std::nullopt};
  if (части.documentation) элемент.documentation = std::string(*части.documentation);
  return элемент;
}

// Members by name, as the JSON library orders an object's members.
void дописать_элемент(std::string& куда, const ЧастиЭлемента& части) {
  // Members go in the order detail, documentation, kind, label, so the text matches what the JSON
  // library would write for the same item.
  куда += "{\"detail\":";
  дописать_текст_json(куда, части.detail);
  if (части.documentation) {
    куда += ",\"documentation\":";
    дописать_текст_json(куда, *части.documentation);
  }
  куда += ",\"kind\":";
  дописать_число_json(куда, части.kind);
  куда += ",\"label\":";
  дописать_текст_json(куда, части.label);
  куда += '}';
}

}  // namespace

int виды_разделов_справки(РазделСправки раздел) {
  switch (раздел) {
    case РазделСправки::КлючевоеСлово: return виды_дополнений::Keyword;
    case РазделСправки::ТипДанных: return виды_дополнений::Class;
    case РазделСправки::ВстроеннаяФункция: return виды_дополнений::Function;
  }
  // Reached only for a section value outside the three listed; it falls back to the keyword kind.
  return виды_дополнений::Keyword;
}

CompletionItem элемент_дополнения_из_справки(const СтатьяСправки& статья) { return элемент(части_из_справки(статья)); }

std::vector<CompletionItem> элементы_справки_для_дополнения(const std::vector<СтатьяСправки>& статьи) {
  std::vector<CompletionItem> элементы;
  элементы.reserve(статьи.size());
  for (const СтатьяСправки& статья : статьи) элементы.push_back(элемент_дополнения_из_справки(статья));
  return элементы;
}

std::vector<CompletionItem> список_дополнений(std::string_view текст) {
  std::vector<CompletionItem> элементы;
  перечислить_дополнения(текст, [&](const ЧастиЭлемента& части) { элементы.push_back(элемент(части)); });
  return элементы;
}

std::string список_дополнений_json(std::string_view текст) {
  std::string json = "[";
  перечислить_дополнения(текст, [&](const ЧастиЭлемента& части) {
    // A comma goes before every item but the first: after "[" alone the size is 1, so the first
    // item gets none.
    if (json.size() > 1) json += ',';
    дописать_элемент(json, части);
  });
  json += ']';
  return json;
}

}  // namespace тувра::lsp
