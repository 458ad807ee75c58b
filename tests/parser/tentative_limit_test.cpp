// The nesting limit in every context a text nests in, and tentative readings near it: the
// limit ends the parse where the reading that is kept passes it, and a reading that is not
// kept never meets it. Sources are generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <variant>

#include "across_pieces.h"
#include "parser/program.h"
#include "source_parse.h"
#include "tree_text.h"

namespace тувра::тест {
namespace {

std::string повтор(std::string_view часть, std::size_t раз) {
  std::string итог;
  итог.reserve(часть.size() * раз);
  for (std::size_t и = 0; и < раз; ++и) итог += часть;
  return итог;
}

// The column of the character at byte `байт`, counted from 1 in Unicode characters.
std::size_t столбец(const std::string& строка, std::size_t байт) {
  std::size_t символов = 0;
  for (std::size_t и = 0; и < байт; ++и) символов += (static_cast<unsigned char>(строка[и]) & 0xC0) != 0x80;
  return символов + 1;
}

const std::string начало_программы = "функция ф<Т>(Т х): верно\n  вернуть да;\nконец\nфункция г()\n";

std::string исход_программы(const Итог<Программа, ОшибкаРазбора>& программа) {
  if (!программа) return текст_ошибки(программа.error());
  const std::string текст = текст_программы(*программа);
  return текст.find("ВызовФункции { имя: \"ф\", типовые_параметры: [") != std::string::npos ? "вызов" : "без вызова";
}

// Whether the program parses with `ф<…>(…)` read as a call with type arguments, or its error;
// alike across the token list's pieces.
std::string исход(const std::string& строка_тела) {
  const std::string текст = начало_программы + строка_тела + "\nконец\n";
  auto программа = программа_из(текст);
  const std::string итог =
      программа ? исход_программы(программа->программа) : исход_программы(Неудача{программа.error()});
  сверить_на_стыках_кусков(текст, итог, [](Парсер& парсер) { return исход_программы(разобрать_программу(парсер)); });
  return итог;
}

std::string ошибка_в_строке(const std::string& строка_тела, std::size_t байт, const std::string& сообщение) {
  return "5:" + std::to_string(столбец(строка_тела, байт)) + ": " + сообщение;
}

const std::string слишком_глубоко = "слишком глубокая вложенность — больше 1000 уровней, встретилось ";

// One context of nesting: `открытие` `уровней` times around `середина`, then as many
// `закрытие`, in a statement of the function's body. Up to `наибольшее` it reads; one more
// opens a level past the limit at the token `встретилось`, which stands in the next opening
// at `в_открытии` bytes, or at the middle's start when that is npos.
struct Вложение {
  const char* где;
  std::string перед, открытие, середина, закрытие, после;
  std::size_t наибольшее;
  std::string встретилось;
  std::size_t в_открытии;
};

constexpr std::size_t в_середине = std::string::npos;

std::string строка_вложения(const Вложение& в, std::size_t уровней) {
  return в.перед + повтор(в.открытие, уровней) + в.середина + повтор(в.закрытие, уровней) + в.после;
}

// The body's block is level 1 and the statement's expression level 2: an argument of
// `вывести` stands on level 2, each opening below adds what it nests.
const Вложение вложения[] = {
    {"скобки", "вывести(", "(", "а", ")", ");", 998, "имя «а»", в_середине},
    {"индексы", "вывести(", "а[", "1", "]", ");", 998, "число 1", в_середине},
    {"литералы массивов", "вывести(", "[", "1", "]", ");", 998, "число 1", в_середине},
    {"префиксы", "вывести(", "-", "а", "", ");", 998, "«-»", 0},
    {"не", "вывести(", "не ", "а", "", ");", 998, "«не»", 0},
    {"вызовы", "вывести(", "ф(", "1", ")", ");", 998, "число 1", в_середине},
    {"методы", "вывести(", "а.м(", "1", ")", ");", 998, "число 1", в_середине},
    {"вызовы с типами", "вывести(", "ф<Я>(", "1", ")", ");", 998, "имя «Я»", 3},
    {"вызовы с типом-словом", "вывести(", "ф<целое>(", "1", ")", ");", 998, "«целое»", 3},
    {"методы с типами", "вывести(", "а.м<Я>(", "1", ")", ");", 998, "имя «Я»", 6},
    {"вызовы из", "вывести(", "ф из Я(", "1", ")", ");", 998, "имя «Я»", 8},
    {"типы вызова", "вывести(ф<", "Я<", "целое", ">", ">(1));", 997, "«целое»", в_середине},
    {"вызовы за префиксами", "вывести(", "-а < Б > (", "1", ")", ");", 499, "«-»", 0},
    {"типы объявления", "", "Я<", "целое", ">", " х = 1;", 998, "«целое»", в_середине},
    {"цепочки из", "", "Я из ", "целое", "", " х = 1;", 998, "«целое»", в_середине},
    {"суффиксы массива", "Б", "[1]", "", "", " х = неуказано;", 998, "«[»", 0},
    {"результаты", "", "результат<", "целое", ">", " х = 1;", 998, "«целое»", в_середине},
    {"блоки", "", "если (да)\n", "1;", "\nконец\n", "", 998, "число 1", в_середине},
    {"интерполяция", "вывести(\"${", "(", "1", ")", "}\");", 996, "число 1", в_середине},
};

// Where the limit's message stands in `строка`: line and column of byte `байт`.
std::string ошибка_на_байте(const std::string& строка, std::size_t байт) {
  const std::size_t начало_строки = строка.rfind('\n', байт == 0 ? 0 : байт - 1);
  const std::size_t номер = 5 + static_cast<std::size_t>(std::count(строка.begin(), строка.begin() + байт, '\n'));
  const std::string последняя = начало_строки == std::string::npos ? строка : строка.substr(начало_строки + 1);
  const std::size_t в_строке = начало_строки == std::string::npos ? байт : байт - начало_строки - 1;
  return std::to_string(номер) + ":" + std::to_string(столбец(последняя, в_строке)) + ": ";
}

std::string ожидание_за_пределом(const Вложение& в) {
  const std::size_t уровней = в.наибольшее + 1;
  const std::string строка = строка_вложения(в, уровней);
  std::size_t байт = в.перед.size() + в.наибольшее * в.открытие.size() + в.в_открытии;
  if (в.в_открытии == в_середине) байт = в.перед.size() + уровней * в.открытие.size();
  // An error inside an interpolation stands at the token after the literal.
  if (std::string_view(в.где) == "интерполяция") {
    return ошибка_на_байте(строка, строка.size() - 2) + "ошибка в выражении интерполяции \"${" + повтор("(", уровней) +
           "1" + повтор(")", уровней) + "}\": " + слишком_глубоко + в.встретилось;
  }
  return ошибка_на_байте(строка, байт) + слишком_глубоко + в.встретилось;
}

// The limit counts what the text nests as the reading that is kept reads it: within it every
// context reads, and one level more ends the parse with the limit's message at the token that
// opens that level, also where a call with type arguments would fall back to comparisons.
TEST(ПробныеЧтенияУПредела, ПределВКаждомКонтексте) {
  for (const Вложение& в : вложения) {
    for (std::size_t уровней = в.наибольшее - 3; уровней <= в.наибольшее; ++уровней) {
      const std::string исход_чтения = исход(строка_вложения(в, уровней));
      EXPECT_EQ(исход_чтения.find(':'), std::string::npos) << в.где << ", " << уровней << ": " << исход_чтения;
    }
    for (const std::size_t лишних : {1, 2, 50}) {
      const std::string исход_чтения = исход(строка_вложения(в, в.наибольшее + лишних));
      if (лишних == 1) {
        EXPECT_EQ(исход_чтения, ожидание_за_пределом(в)) << в.где;
      } else {
        EXPECT_NE(исход_чтения.find(слишком_глубоко), std::string::npos)
            << в.где << ", " << лишних << ": " << исход_чтения;
      }
    }
  }
}

// A reading that is not kept may go deeper than the limit: lists of types read tentatively
// know no limit, so flat texts whose tentative readings nest one level a few tokens stay
// valid at any length, and so do statements whose look-ahead reads a deep type that is no
// declaration.
TEST(ПробныеЧтенияУПредела, ПлоскиеТекстыБезПредела) {
  const std::vector<std::string> строки = {
      "вывести(" + повтор("а < б, ", 5000) + "а);",
      "вывести(-а < " + повтор("Я<", 1500) + "Б" + повтор(">[1]", 1500) + " > 1);",
      "вывести(" + повтор("а < ", 3000) + "а);",
      "вывести(а < Б" + повтор("[1]", 1500) + " > 1);",
      "а" + повтор("[1]", 1500) + " = 1;",
      "а" + повтор("(1)", 1500) + ";",
      "а" + повтор("[1]", 1500) + ";",
      повтор("а < ", 3000) + "а;",
      "а < " + повтор("Я<", 1500) + "Б" + повтор(">[1]", 1500) + " > 1;",
  };
  for (const std::string& строка : строки) {
    const std::string исход_чтения = исход(строка);
    EXPECT_EQ(исход_чтения.find(':'), std::string::npos) << строка.substr(0, 40) << ": " << исход_чтения.substr(0, 200);
  }
}

// Comparisons before a call read `а <` as the start of calls whose types nest one level a
// comparison; only the count of comparisons changes, and every count parses.
TEST(ПробныеЧтенияУПредела, ЧислоСравненийНеВажно) {
  for (std::size_t сравнений = 990; сравнений <= 1010; ++сравнений) {
    const std::string строка = "вывести([" + повтор("а < а, ", сравнений) + "ф<целое>(1)][0]);";
    EXPECT_EQ(исход(строка), "вызов") << сравнений;
  }
  const std::string без_закрытия = "вывести(" + повтор("а < ", 5000) + "ф<целое>(1));";
  EXPECT_EQ(исход(без_закрытия), "вызов");
}

// Tokens are given back while a long statement is read, but never those a tentative reading
// under way may go back to: here the call `-а<Б>(…)` reads a long array as its first argument
// and fails at the argument after it, so the comparison it falls back to reads the call's
// types again and, in its parentheses, the array it read.
TEST(ПробныеЧтенияУПредела, ПробаВозвращаетсяЧерезОтпущенныеТокены) {
  for (const std::size_t элементов : {2, 20000}) {
    const std::string строка = "вывести(-а < Б > ([" + повтор("1, ", элементов) + "1], 2 3));";
    EXPECT_EQ(исход(строка), ошибка_в_строке(строка, строка.find("], 2") + 1,
                                             "закрывающая скобка выражения: ожидалось «)», но встретилось «,»"))
        << элементов;
  }
}

// After tokens were given back inside a statement, an error still stands where it is, and a
// lexical error further on still comes first.
TEST(ПробныеЧтенияУПредела, ОшибкиПослеОтпущенныхТокенов) {
  const std::string длинный = "вывести(" + повтор("1, ", 20000);
  EXPECT_EQ(исход(длинный + ");"),
            ошибка_в_строке(длинный + ");", длинный.size(), "ожидалось выражение, встретилось «)»"));
  const std::string с_пробой = длинный + "а < Б > (1; 2);";
  EXPECT_EQ(исход(с_пробой), ошибка_в_строке(с_пробой, с_пробой.find(';'),
                                             "закрывающая скобка выражения: ожидалось «)», но встретилось «;»"));
  for (const std::string& хвост :
       {std::string(");\n  @"), std::string("1 +);\n\"открыто"), "а < " + повтор("Б < ", 3000) + ");\n  @"}) {
    auto программа = программа_из(начало_программы + длинный + хвост + "\nконец\n");
    ASSERT_FALSE(программа);
    EXPECT_TRUE(std::holds_alternative<ВидОшибкиЛексера>(программа.error().вид)) << текст_ошибки(программа.error());
  }
}

}  // namespace
}  // namespace тувра::тест
