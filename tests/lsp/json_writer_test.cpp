// JSON written piece by piece against the JSON library's own text of the same value: every
// byte must be the same, for any text a document or a client can bring.
#include "transport/json_writer.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "completion.h"
#include "memory_stream.h"
#include "server.h"
#include "transport/connection.h"
#include "transport/message.h"

namespace тувра::lsp {
namespace {

using json = nlohmann::json;

// Reference text: the string as a library JSON value, written out through json_в_текст.
std::string как_библиотека(const std::string& текст) { return json_в_текст(json(текст)); }

std::string как_писатель(const std::string& текст) {
  std::string куда = "[";  // what stands before is kept
  дописать_текст_json(куда, текст);
  // Dropping the leading marker leaves only what was appended; a writer that cleared or overwrote
  // the buffer would fail the comparison.
  return куда.substr(1);
}

// Control bytes, escapes, an embedded NUL kept by the explicit length, astral characters, the
// largest code point and many ill-formed sequences, each of which the writer must render exactly
// as the library does.
std::vector<std::string> каверзные_тексты() {
  std::vector<std::string> тексты = {
      "",
      "обычный текст",
      "\"кавычки\" и \\обратные\\ черты\\",
      "/ не экранируется, </script> тоже",
      "\x7f удаление",
      std::string("нуль\0внутри", 19),
      "астральные 😀𝔸 и U+FFFF \xEF\xBF\xBF и U+2028 \xE2\x80\xA8",
      "наибольший \xF4\x8F\xBF\xBF",
      // Invalid UTF-8: the library puts U+FFFD in, each by its own rules.
      "\xff",
      "a\xff\xfe"
      "b",
      "\x80 продолжение без начала",
      "обрыв в конце \xD0",
      "обрыв трёх \xE2\x82",
      "обрыв четырёх \xF0\x9F\x98",
      "обрыв посередине \xF0\x9F\x98x",
      "лишнее длинное \xC0\x80 и \xE0\x80\x80 и \xF0\x80\x80\x80",
      "суррогат \xED\xA0\x80 и \xED\xBF\xBF",
      "за пределом \xF4\x90\x80\x80 и \xF5\x80\x80\x80",
      "\xC1\xBF",
      "\xE0\x9F\xBF",
  };
  // One text with all 32 control bytes in a row, then each control byte alone before a two-byte
  // letter.
  std::string управляющие;
  for (int c = 0; c < 0x20; ++c) управляющие += static_cast<char>(c);
  тексты.push_back(управляющие);
  for (int c = 0; c < 0x20; ++c) тексты.push_back(std::string(1, static_cast<char>(c)) + "ж");
  return тексты;
}

TEST(ТекстJson, SameBytesAsTheLibraryOnNastyTexts) {
  for (const std::string& текст : каверзные_тексты()) {
    SCOPED_TRACE(отладочная_строка(текст));
    EXPECT_EQ(как_писатель(текст), как_библиотека(текст));
  }
}

// Short texts of bytes that sit on the edges of UTF-8's rules, shuffled: whatever the
// validation gets wrong shows up as a difference.
TEST(ТекстJson, SameBytesAsTheLibraryOnRandomBytes) {
  const std::vector<unsigned char> байты = {0x00, 0x01, 0x08, 0x09, 0x0a, 0x0c, 0x0d, 0x1f, '"',  '\\', '/',  'a',
                                            0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xd0, 0xdf,
                                            0xe0, 0xe1, 0xec, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5, 0xff};
  // A fixed seed makes every run draw the same 50000 texts, so a failure can be replayed.
  std::mt19937 случай(20261212);
  // Lengths run from 0 to 10 inclusive, and each byte is drawn from the table above.
  std::uniform_int_distribution<std::size_t> длина(0, 10);
  std::uniform_int_distribution<std::size_t> какой(0, байты.size() - 1);
  for (int n = 0; n < 50000; ++n) {
    std::string текст(длина(случай), ' ');
    for (char& знак : текст) знак = static_cast<char>(байты[какой(случай)]);
    // ASSERT stops at the first mismatch and prints that text instead of piling up failures.
    ASSERT_EQ(как_писатель(текст), как_библиотека(текст)) << отладочная_строка(текст);
  }
}

// Covers zero, a negative, a value past 32 bits and both int64 limits; the most negative one has
// no positive counterpart.
TEST(ТекстJson, Numbers) {
  for (const std::int64_t число :
       {std::int64_t{0}, std::int64_t{7}, std::int64_t{-1}, std::int64_t{1} << 40,
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    std::string куда;
    дописать_число_json(куда, число);
    EXPECT_EQ(куда, json_в_текст(json(число)));
  }
}

// The reply as the server wrote it before: the list of items as a JSON value.
std::string дополнения_через_библиотеку(std::string_view текст) { return json_в_текст(json(список_дополнений(текст))); }

// Built once on first use; the first two cover an empty document and one that does not parse, the
// last a wide mix of declarations.
const std::vector<std::string>& документы() {
  static const std::vector<std::string> тексты = {
      "",
      "структура (((",  // does not parse: the reference items only
      "подключить а.б;\n"
      "структура Точка\n  целое x;\n  целое y;\n  функция длина(): целое\n    вернуть 0;\n  конец\nконец\n"
      "структура Пустая\nконец\n"
      "функция ф(целое а, текст б): верно\n  вернуть да;\nконец\n"
      "функция главная()\nконец\n"
      "функция обобщённая<Т>(Т х, Список из Т с, целое[] м, Точка? т): результат из Т\n  вернуть х;\nконец\n"
      "контракт Фигура\n  функция площадь(): дробное;\n  функция имя(): текст;\nконец\n"
      "внешняя функция пуск(канал из целое к);\n"
      "внешняя функция время(): беззнак64 как \"time\";\n"
      "функция 𝔸ё_1(дробное32 д, целое8 ц)\nконец\n",
  };
  return тексты;
}

// The item count of the last document is fixed first, then for every document the ready-made JSON
// text must equal the library's text of the same list.
TEST(СписокДополненийJson, SameBytesAsTheListAsAJsonValue) {
  // Every kind of declaration of the last document gives an item.
  ASSERT_EQ(список_дополнений(документы().back()).size(), 62u + 9u);
  for (const std::string& текст : документы()) {
    SCOPED_TRACE(текст.substr(0, 40));
    EXPECT_EQ(список_дополнений_json(текст), дополнения_через_библиотеку(текст));
  }
}

TEST(СписокДополненийJson, ReadyResultMessageIsTheWireFormOfTheParsedResult) {
  const std::string результат = список_дополнений_json(документы().back());
  // Ids cover integer edges, an empty string, a string needing escapes and holding a control byte,
  // and an ill-formed byte, all of which the ready result message must write as the library does.
  const std::vector<RequestId> ids = {
      RequestId{std::int64_t{0}},
      RequestId{std::int64_t{-3}},
      RequestId{std::numeric_limits<std::int64_t>::max()},
      RequestId{std::string()},
      RequestId{std::string("id \"с\" \\ / \n\x01 ё")},
      RequestId{std::string("\xff")},
  };
  for (const RequestId& id : ids) {
    SCOPED_TRACE(отладочный_вид(id));
    // готовый carries the result as prepared text, как_раньше as the parsed JSON value of that
    // same text.
    const Message готовый{ответ_с_готовым_результатом(id, результат)};
    const Message как_раньше{успешный_ответ(id, json::parse(результат))};
    // Compared twice: as written bytes, and as JSON values after conversion, so a difference in
    // either form fails.
    EXPECT_EQ(сообщение_в_текст(готовый), json_в_текст(сообщение_в_json(как_раньше)));
    EXPECT_EQ(сообщение_в_json(готовый), сообщение_в_json(как_раньше));
  }
}

// Sink for Соединение that appends every write to a caller-owned string and never reports an
// error; it holds a reference, so the string must outlive it.
class ПриёмникВПамяти final : public Приёмник {
 public:
  explicit ПриёмникВПамяти(std::string& куда) : куда_(куда) {}
  Итог<Пусто, ОшибкаВвода> записать(std::string_view байты) override {
    куда_.append(байты);
    return Пусто{};
  }

 private:
  std::string& куда_;
};

// Frames the library's compact dump of a message.
std::string кадр_сообщения(const json& сообщение) { return кадр(сообщение.dump()); }

// A whole session in process: the completion message on the output is, byte for byte, the
// frame of the list as a JSON value.
TEST(СписокДополненийJson, WholeCompletionMessageInASession) {
  const std::string uri = "file:///tmp/d.код";
  const std::string& текст = документы().back();
  // The session opens with initialize and initialized, then didOpen of the last document, then one
  // completion request per id.
  std::string ввод =
      кадр_сообщения(
          {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}}) +
      кадр_сообщения({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}}) +
      кадр_сообщения(
          {{"jsonrpc", "2.0"},
           {"method", "textDocument/didOpen"},
           {"params", {{"textDocument", {{"uri", uri}, {"languageId", "x"}, {"version", 1}, {"text", текст}}}}}});
  // A numeric id and a string id, so both id forms are written in the completion replies.
  for (const json& id : {json(7), json("семь")}) {
    ввод +=
        кадр_сообщения({{"jsonrpc", "2.0"},
                        {"id", id},
                        {"method", "textDocument/completion"},
                        {"params", {{"textDocument", {{"uri", uri}}}, {"position", {{"line", 0}, {"character", 0}}}}}});
  }
  std::string вывод;
  {
    Соединение соединение(std::make_unique<проверка::ИсточникВПамяти>(ввод), std::make_unique<ПриёмникВПамяти>(вывод),
                          false);
    // The server runs over the whole input held in memory; the test expects it to report success.
    ASSERT_TRUE(запустить_сервер(соединение));
  }
  const json список = список_дополнений(текст);
  // Each expected reply is the frame of the list as a JSON value; find is used so that other
  // messages on the output do not matter.
  for (const RequestId& id : {RequestId{std::int64_t{7}}, RequestId{std::string("семь")}}) {
    const std::string ожидалось = кадр(json_в_текст(сообщение_в_json(Message{успешный_ответ(id, список)})));
    EXPECT_NE(вывод.find(ожидалось), std::string::npos) << отладочный_вид(id);
  }
}

}  // namespace
}  // namespace тувра::lsp
