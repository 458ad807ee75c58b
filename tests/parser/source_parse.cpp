/*
 * Turns a source text into one comparable line for the parser tests: the tree's text for a whole
 * program or a body, or "line:column: message" for an error. Each result is then recomputed by
 * сверить_на_стыках_кусков with the tokens placed across the token list's piece boundary, so a
 * case fails unless it reads alike there. проверить_все runs a table of cases through one such
 * renderer.
 */
#include "source_parse.h"

#include <gtest/gtest.h>

#include <utility>

#include "across_pieces.h"
#include "lexer/lexer.h"
#include "parse_error_kinds.h"
#include "parser/front_end.h"
#include "parser/parser.h"
#include "parser/program.h"
#include "parser/statements.h"
#include "tree_text.h"

namespace тувра::тест {

// On a lexical error it records a test failure and returns an empty list, so the parse that
// follows sees no tokens.
СписокТокенов токены_текста(std::string_view текст) {
  Лексер лексер = новый_лексер(текст);
  auto токены = разбить_на_токены(лексер);
  if (!токены) {
    ADD_FAILURE() << "лексическая ошибка: " << текст_ошибки(токены.error()) << "\nв тексте: " << текст;
    return {};
  }
  return std::move(токены).value();
}

std::string текст_ошибки(const ОшибкаРазбора& ошибка) {
  проверить_вид(ошибка);
  return std::to_string(ошибка.строка) + ":" + std::to_string(ошибка.столбец) + ": " + ошибка.сообщение_ошибки;
}

Итог<РазобраннаяПрограмма, ОшибкаРазбора> программа_из(std::string_view текст) { return разобрать_текст(текст); }

namespace {

std::string программа_текстом(Парсер& парсер) {
  auto программа = разобрать_программу(парсер);
  return программа ? текст_программы(*программа) : текст_ошибки(программа.error());
}

std::string тело_текстом(Парсер& парсер) {
  auto тело = разобрать_тело(парсер);
  return тело ? текст_инструкций(*тело) : текст_ошибки(тело.error());
}

}  // namespace

// The first result comes through разобрать_текст, while the check at piece boundaries calls
// разобрать_программу on a Парсер directly. Both paths must render the same string.
std::string итог_программы(std::string_view текст) {
  auto программа = программа_из(текст);
  std::string итог = программа ? текст_программы(программа->программа) : текст_ошибки(программа.error());
  сверить_на_стыках_кусков(текст, итог, программа_текстом);
  return итог;
}

// The arena lives only for this call, and the result is rendered to a string before it ends.
std::string итог_тела(std::string_view текст) {
  Арена арена;
  Парсер парсер(токены_текста(текст), арена);
  std::string итог = тело_текстом(парсер);
  сверить_на_стыках_кусков(текст, итог, тело_текстом);
  return итог;
}

void проверить_все(const std::vector<Случай>& случаи, std::string (*итог)(std::string_view)) {
  for (const Случай& случай : случаи) {
    EXPECT_EQ(итог(случай.исходник), случай.ожидание) << "исходник: " << случай.исходник;
  }
}

}  // namespace тувра::тест
