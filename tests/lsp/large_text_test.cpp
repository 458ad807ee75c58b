// Which messages work on a large text: the message's own document decides, never another one
// that happens to be open beside it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "large_text.h"
#include "transport/message.h"

namespace тувра::lsp {
namespace {

using json = nlohmann::json;

// Two distinct open documents. Their keys are the URLs after url::parse, so each of these strings
// must parse.
const std::string малый_uri = "file:///tmp/%D0%BC%D0%B0%D0%BB%D1%8B%D0%B9.код";
const std::string большой_uri = "file:///tmp/%D0%B1%D0%BE%D0%BB%D1%8C%D1%88%D0%BE%D0%B9.код";
// The same document as большой_uri, spelled as an editor may: the key is the normalised URL.
const std::string большой_uri_иначе = "FILE:///tmp/большой.код";
// Exactly большой_текст characters: the smallest text counted as large, as ОтМебибайта shows.
// почти_большой is one character short of it.
const std::string большой(большой_текст, 'x');
const std::string почти_большой(большой_текст - 1, 'x');

// Keys each text by its parsed URL. The parse result is dereferenced unchecked, so every URI
// passed here must be a URL.
Документы документы(const std::vector<std::pair<std::string, std::string>>& открытые) {
  Документы итог;
  for (const auto& [uri, текст] : открытые) итог.emplace(*url::parse(uri), текст);
  return итог;
}

// A request with id 1 whose textDocument.uri may be any JSON value, so cases can pass a string
// that is no URL, or a number. The position is fixed at 0:0.
Message запрос(const std::string& метод, const json& uri) {
  return Request{{1}, метод, {{"textDocument", {{"uri", uri}}}, {"position", {{"line", 0}, {"character", 0}}}}};
}

Message открытие(const std::string& uri, const std::string& текст) {
  return Notification{"textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "tuvra"}, {"version", 1}, {"text", текст}}}}};
}

// Version 2 and a single change with no range, which in LSP carries the document's whole new text.
Message изменение(const std::string& uri, const std::string& текст) {
  return Notification{"textDocument/didChange",
                      {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", {{{"text", текст}}}}}};
}

Message закрытие(const std::string& uri) {
  return Notification{"textDocument/didClose", {{"textDocument", {{"uri", uri}}}}};
}

// One row of the table: что labels a failure, and большой is the answer expected from
// работа_с_большим_текстом.
struct Случай {
  const char* что;
  Message сообщение;
  bool большой;
};

TEST(БольшойТекст, РешаетДокументСамогоСообщения) {
  // Both documents stay open in every case, so a false result on the small one shows that the
  // large one beside it is not consulted.
  const Документы оба = документы({{малый_uri, "функция ф(): целое\n  вернуть 1;\nконец\n"}, {большой_uri, большой}});
  const std::vector<Случай> случаи = {
      {"hover on the small one", запрос("textDocument/hover", малый_uri), false},
      {"completion on the small one", запрос("textDocument/completion", малый_uri), false},
      {"definition on the small one", запрос("textDocument/definition", малый_uri), false},
      {"small change to the small one", изменение(малый_uri, "x"), false},
      {"close of the small one", закрытие(малый_uri), false},
      {"hover on the large one", запрос("textDocument/hover", большой_uri), true},
      {"completion on the large one", запрос("textDocument/completion", большой_uri), true},
      {"definition on the large one", запрос("textDocument/definition", большой_uri), true},
      {"hover on the large one spelled otherwise", запрос("textDocument/hover", большой_uri_иначе), true},
      {"small change to the large one", изменение(большой_uri, "x"), true},
      {"close of the large one", закрытие(большой_uri), true},
      {"large change to the small one", изменение(малый_uri, большой), true},
      {"a large text opened", открытие("file:///tmp/new.код", большой), true},
      {"a small text opened", открытие("file:///tmp/new.код", "x"), false},
      {"hover on a document not open", запрос("textDocument/hover", "file:///tmp/new.код"), false},
      {"a URI that is no URL", запрос("textDocument/hover", "большой.код"), false},
      {"a URI that is no string", запрос("textDocument/hover", 5), false},
      {"params without a document", Message{Request{{1}, "textDocument/hover", {{"position", 0}}}}, false},
      {"params that are no object", Message{Notification{"textDocument/didClose", json::array()}}, false},
      {"a response", Message{Response{{1}, json(nullptr), {}, {}}}, false},
  };
  // EXPECT_EQ lets the loop go on past a failing case, and the label tells which row it was.
  for (const auto& случай : случаи) {
    EXPECT_EQ(работа_с_большим_текстом(оба, случай.сообщение), случай.большой) << случай.что;
  }
}

TEST(БольшойТекст, ОтМебибайта) {
  const Документы пусто;
  // With nothing open, didOpen and didChange are judged by the text they carry: large at
  // большой_текст characters, not large at one fewer.
  EXPECT_TRUE(работа_с_большим_текстом(пусто, открытие(малый_uri, большой)));
  EXPECT_FALSE(работа_с_большим_текстом(пусто, открытие(малый_uri, почти_большой)));
  EXPECT_TRUE(работа_с_большим_текстом(пусто, изменение(малый_uri, большой)));
  EXPECT_FALSE(работа_с_большим_текстом(пусто, изменение(малый_uri, почти_большой)));
  // didClose carries no text, so it is judged by the stored text of the document it closes.
  EXPECT_TRUE(работа_с_большим_текстом(документы({{малый_uri, большой}}), закрытие(малый_uri)));
  EXPECT_FALSE(работа_с_большим_текстом(документы({{малый_uri, почти_большой}}), закрытие(малый_uri)));
  // Checks all open documents at once: one large text among them is enough, whatever else is open.
  EXPECT_TRUE(открыт_большой_текст(документы({{малый_uri, "x"}, {большой_uri, большой}})));
  EXPECT_FALSE(открыт_большой_текст(документы({{малый_uri, "x"}, {большой_uri, почти_большой}})));
}

}  // namespace
}  // namespace тувра::lsp
