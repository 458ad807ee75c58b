// Every table of parser cases is read again with the text's tokens moved deep into the token
// list, each of its first tokens in turn opening a piece: the parser gives pieces back as it
// reads on, and a case must read alike wherever in a long text it stands.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "lexer/lexer.h"
#include "lexer/token_list.h"
#include "parser/parser.h"
#include "syntax_tree/syntax_tree.h"

namespace тувра::тест {

// `токены` after `набивка` tokens that no reading reaches: the parser is set past them.
inline СписокТокенов токены_за_набивкой(const СписокТокенов& токены, std::size_t набивка) {
  СписокТокенов итог;
  итог.reserve(набивка + токены.size());
  for (std::size_t и = 0; и < набивка; ++и) итог.push_back(Токен{ВидТокена::ТочкаЗапятой});
  for (const Токен& токен : токены) итог.push_back(токен);
  return итог;
}

// Checks that `прочитать`, given a parser standing on the text's first token, renders
// `ожидание` wherever a piece of the token list begins among the text's first tokens.
template <class Прочитать>
void сверить_на_стыках_кусков(std::string_view текст, const std::string& ожидание, Прочитать&& прочитать) {
  Лексер лексер = новый_лексер(текст);
  auto токены = разбить_на_токены(лексер);
  // A lexical error comes before any parse.
  if (!токены) return;
  constexpr std::size_t кусок = СписокТокенов::в_куске;
  constexpr std::size_t сдвигов = 40;
  // A long text crosses pieces of itself; a few places of the stitch are enough for it.
  const bool длинный = токены->size() > 200;
  for (std::size_t первый = 1; первый <= std::min(токены->size(), сдвигов); первый += длинный ? первый : 1) {
    const std::size_t набивка = кусок - первый;
    Арена арена;
    Парсер парсер(токены_за_набивкой(*токены, набивка), арена);
    парсер.позиция = набивка;
    парсер.начать_отсюда();
    EXPECT_EQ(прочитать(парсер), ожидание) << "с " << первый << " токенами до стыка кусков: " << текст;
  }
}

}  // namespace тувра::тест
