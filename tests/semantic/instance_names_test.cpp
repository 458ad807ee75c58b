#include "semantic/instance_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "semantic/lowering.h"
#include "semantic/messages.h"
#include "written_types.h"

namespace тувра {
namespace {

struct СлучайИмени {
  std::string база;
  std::vector<std::string> аргументы;  // written types
  std::string имя;
};

TEST(ИменаЭкземпляровТест, ИмяИзКлючевыхСловАргументов) {
  ТаблицаТипов таблица;
  const std::vector<СлучайИмени> случаи = {
      {"обмен", {"целое"}, "обмен__целое"},
      {"обмен", {"Точка"}, "обмен__Точка"},
      {"Ящик", {"дробное"}, "Ящик__дробное"},
      {"Пара", {"целое", "текст"}, "Пара__целое_текст"},
      {"Пара", {"текст", "целое"}, "Пара__текст_целое"},
      {"Пара", {"Пара<целое, верно>", "беззнак8"}, "Пара__Пара__целое_верно_беззнак8"},
      {"Ящик", {"Список из Точка"}, "Ящик__Список(Структура(\"Точка\"))"},
      {"Ящик", {"целое?"}, "Ящик__Опциональный(Целое)"},
      {"Ящик", {"целое[]"}, "Ящик__Неизвестен"},
      {"Тройка", {"целое8", "целое16", "целое32"}, "Тройка__целое8_целое16_целое32"},
  };
  for (const auto& случай : случаи) {
    std::vector<Тип> типы;
    for (const std::string& записано : случай.аргументы)
      типы.push_back(тип_из_синтаксиса(таблица, тест::записанный_тип(записано)).value());
    EXPECT_EQ(имя_экземпляра_нескольких(случай.база, типы), случай.имя);
    if (типы.size() == 1) {
      EXPECT_EQ(имя_экземпляра(случай.база, типы[0]), случай.имя);
    }
  }
  EXPECT_EQ(имя_экземпляра("ф", таблица.контракт("Фигура")), "ф__Контракт(\"Фигура\")");
  EXPECT_EQ(ключ_экземпляра_метода("Склад", имя_экземпляра("положить", Тип(ВидТипа::Текст))), "Склад::положить__текст");
}

// Built up to a bound: the whole name within it; past it, the name's first bound + 1 bytes,
// however long the whole name would be.
TEST(ИменаЭкземпляровТест, ИмяДоПредела) {
  ТаблицаТипов таблица;
  std::string длинное;
  for (int i = 0; i < 2500; ++i) длинное += "ж";
  std::vector<Тип> типы;
  типы.push_back(тип_из_синтаксиса(таблица, тест::записанный_тип("Список из Точка")).value());
  типы.push_back(таблица.структура(длинное));
  типы.push_back(Тип(ВидТипа::Целое));
  const std::string целиком = имя_экземпляра_нескольких("Пара", типы);
  ASSERT_GT(целиком.size(), 5000u);
  for (std::size_t предел : {целиком.size(), целиком.size() + 1, std::size_t(100000)}) {
    const ИмяЭкземпляра имя = имя_экземпляра_в_пределе("Пара", типы, предел);
    EXPECT_TRUE(имя.в_пределе) << предел;
    EXPECT_EQ(имя.имя, целиком) << предел;
  }
  // Past the bound in the base, in a rendering (inside the escaped name), in a struct's name.
  for (std::size_t предел : {std::size_t(3), std::size_t(20), std::size_t(35), std::size_t(1000), целиком.size() - 1}) {
    const ИмяЭкземпляра имя = имя_экземпляра_в_пределе("Пара", типы, предел);
    EXPECT_FALSE(имя.в_пределе) << предел;
    EXPECT_EQ(имя.имя.size(), предел + 1);
    EXPECT_EQ(имя.имя, целиком.substr(0, имя.имя.size())) << предел;
  }
}

// A type argument whose own instance name is past the bound: the ordinary lowering refuses it
// by that name; the lowering of instance arguments keeps its cut name and says so.
TEST(ИменаЭкземпляровТест, АргументСНазваниемЗаПределом) {
  ТаблицаТипов таблица;
  std::string текст;
  for (int i = 0; i < 17; ++i) текст += "Я<Список<";
  текст += "целое";
  for (int i = 0; i < 17; ++i) текст += ">>";
  const auto записанный = тест::записанный_тип(текст);
  const ИтогАнализа<Тип> понижен = тип_из_синтаксиса(таблица, записанный);
  ASSERT_FALSE(понижен.has_value());
  EXPECT_EQ(понижен.error().вид, ВидОшибкиАнализа::СлишкомДлинноеИмяЭкземпляра);
  EXPECT_TRUE(понижен.error().сообщение_ошибки.starts_with(
      "слишком длинное имя экземпляра при инстанциации «Я__Список(Структура(\"Я__Список(Структура(\\\"Я__"));
  bool обрезано = false;
  const Тип аргумент = тип_аргумента_экземпляра(таблица, записанный, обрезано);
  EXPECT_TRUE(обрезано);
  ASSERT_TRUE(аргумент.это(ВидТипа::Структура));
  EXPECT_EQ(аргумент.имя().size(), предел_имени_экземпляра + 1);
  EXPECT_TRUE(аргумент.имя().starts_with("Я__Список(Структура(\"Я__Список(Структура(\\\"Я__"));
  // Sixteen levels fit, in both lowerings alike.
  const auto шестнадцать = тест::записанный_тип(
      текст.substr(std::string_view("Я<Список<").size(), текст.size() - std::string_view("Я<Список<>>").size()));
  обрезано = false;
  EXPECT_TRUE(типы_равны(тип_аргумента_экземпляра(таблица, шестнадцать, обрезано),
                         тип_из_синтаксиса(таблица, шестнадцать).value()));
  EXPECT_FALSE(обрезано);
  EXPECT_TRUE(тип_из_синтаксиса(таблица, шестнадцать).value().это(ВидТипа::Структура));
}

// Two spellings of a struct type: written types, or a plain name when it starts with '='.
struct СлучайНаписаний {
  std::string первое;
  std::string второе;
  bool равны;
};

Тип понизить(ТаблицаТипов& таблица, const std::string& написание) {
  if (написание.starts_with('=')) return таблица.структура(написание.substr(1));
  return тип_из_синтаксиса(таблица, тест::записанный_тип(написание)).value();
}

// An instance's name is its text, however it was composed: a plain name of that text, an
// instance of other arguments or of another template that spell the same, are one type. A
// name inside a rendering is escaped once more at every level, so the quotes of a plain name
// count as many times as the instance's own.
TEST(ИменаЭкземпляровТест, ОдинТипНаТекстИмени) {
  const std::vector<СлучайНаписаний> случаи = {
      {"Я<целое>", "=Я__целое", true},
      {"Я<Я<целое>>", "=Я__Я__целое", true},
      {"Я<Я<целое>>", "Я__Я<целое>", true},
      {"Пара<целое, текст>", "Пара<целое_текст>", true},
      {"Пара<целое, текст>", "=Пара__целое_текст", true},
      {"Я<Список<Я<целое>>>", "Я<Список<Я__целое>>", true},
      {"Я<Список<Я<целое>>>", "=Я__Список(Структура(\"Я__целое\"))", true},
      {"Я<Список<Я<Список<Я<целое>>>>>", "Я<Список<Я<Список<Я__целое>>>>", true},
      {"Я<Список<Я<Список<Я<целое>>>>>", "=Я__Список(Структура(\"Я__Список(Структура(\\\"Я__целое\\\"))\"))", true},
      {"Я<Словарь<Я<Список<Я<целое>>>, Я<текст>>>", "Я<Словарь<Я<Список<Я__целое>>, Я__текст>>", true},
      {"Я<Я<целое>[3]?>", "Я<Я__целое[3]?>", true},
      {"Я<Фигура>", "=Я__Фигура", true},
      {"Я<целое>", "Я<целое8>", false},
      {"Я<целое>", "=Я__целое8", false},
      {"Я<Список<Я<целое>>>", "Я<Список<Я<Я<целое>>>>", false},
      {"Я<Список<Я<целое>>>", "=Я__Список(Структура(Я__целое))", false},
      {"Я<Я<целое>[3]>", "Я<Я<целое>[4]>", false},
      {"Пара<целое, текст>", "Пара<текст, целое>", false},
  };
  for (const auto& случай : случаи) {
    SCOPED_TRACE(случай.первое + " / " + случай.второе);
    // Either may come first into the table.
    for (bool первым_первое : {true, false}) {
      ТаблицаТипов своя;
      const Тип а = первым_первое ? понизить(своя, случай.первое) : Тип();
      const Тип б = понизить(своя, случай.второе);
      const Тип а2 = первым_первое ? а : понизить(своя, случай.первое);
      EXPECT_EQ(а2.тот_же(б), случай.равны);
      EXPECT_EQ(типы_равны(а2, б), случай.равны);
      EXPECT_EQ(std::string_view(а2.имя()) == std::string_view(б.имя()), случай.равны);
      if (случай.равны) {
        EXPECT_EQ(хеш_типа(а2), хеш_типа(б));
      }
    }
    // Across two tables of one key: equal, and hashed alike.
    const КлючХеша ключ = случайный_ключ_хеша();
    ТаблицаТипов первая(ключ), вторая(ключ);
    const Тип а = понизить(первая, случай.первое), б = понизить(вторая, случай.второе);
    EXPECT_EQ(типы_равны(а, б), случай.равны);
    if (случай.равны) {
      EXPECT_EQ(хеш_типа(а), хеш_типа(б));
    }
  }
}

// The name, keyword and rendering of an instance read as the text it names, however deep.
TEST(ИменаЭкземпляровТест, ТекстИмениИОтрисовка) {
  ТаблицаТипов таблица;
  const Тип тип = понизить(таблица, "Я<Список<Я<Пара<целое[2], Я<текст>>>>>");
  const std::string имя = "Я__Список(Структура(\"Я__Пара__Массив { элемент: Целое, размер: 2 }_Я__текст\"))";
  EXPECT_EQ(std::string_view(тип.имя()), имя);
  EXPECT_EQ(ключевое_слово_типа(тип), имя);
  EXPECT_EQ(отладочный_текст_типа(тип),
            "Структура(\"Я__Список(Структура(\\\"Я__Пара__Массив { элемент: Целое, размер: 2 }_Я__текст\\\"))\")");
  EXPECT_EQ(
      отладочный_текст_типа(таблица.список(тип)),
      "Список(Структура(\"Я__Список(Структура(\\\"Я__Пара__Массив { элемент: Целое, размер: 2 }_Я__текст\\\"))\"))");
  // The rendering up to a bound is the start of the whole one.
  const std::string целиком = отладочный_текст_типа(тип);
  for (std::size_t предел : {std::size_t(0), std::size_t(15), std::size_t(27), std::size_t(40), целиком.size() - 1}) {
    std::string начало;
    отладочный_текст_типа(тип, начало, предел);
    EXPECT_EQ(начало, целиком.substr(0, предел + 1)) << предел;
  }
}

// A type 990 levels deep keeps one node per level whatever its names' lengths: the level-k
// name is about 4k bytes, and the table holds none of them as text.
TEST(ИменаЭкземпляровТест, ГлубокийТипНеХранитИмёнУровней) {
  ТаблицаТипов таблица;
  std::string написано = "целое[7]";
  for (int i = 0; i < 990; ++i) написано = "Я<" + написано + ">";
  const Тип тип = понизить(таблица, написано);
  EXPECT_EQ(таблица.size(), 991u);
  std::string имя;
  for (int i = 0; i < 990; ++i) имя += "Я__";
  имя += "Массив { элемент: Целое, размер: 7 }";
  EXPECT_EQ(std::string_view(тип.имя()), имя);
  EXPECT_EQ(тип.узел().байт_имён(), имя.size());
  // The same text written as one name is that type.
  EXPECT_TRUE(таблица.структура(имя).тот_же(тип));
  // An instance of no arguments is named by its base and the separator.
  EXPECT_TRUE(таблица.экземпляр("Я", {}).тот_же(таблица.структура("Я__")));
}

// What one level of a deep generic type costs the table, by its own count: a node, which holds
// its name's record, the fingerprints at deeper escapings, its argument and its place in the
// index. Quotes doubled at every
// level add only their fingerprints at the deeper escapings, never the name's text.
TEST(ИменаЭкземпляровТест, БайтНаУровеньГлубокогоТипа) {
  struct Случай {
    std::string_view название;
    bool в_списке;  // Я<Список<…>>: a list node more per level, and quotes doubled
    int уровней;
    std::size_t байт_на_узел;
  };
  const Случай случаи[] = {
      {"без_кавычек", false, 20000, 72},
      {"кавычки_удваиваются", true, 16, 176},
  };
  for (const Случай& случай : случаи) {
    SCOPED_TRACE(случай.название);
    ТаблицаТипов таблица;
    Тип тип = таблица.массив(Тип(ВидТипа::Целое), 1);
    const std::size_t до = таблица.байт_узлов();
    const std::size_t узлов_до = таблица.size();
    for (int i = 0; i < случай.уровней; ++i) {
      тип = таблица.экземпляр("Я", {&тип, 1});
      if (случай.в_списке) тип = таблица.список(тип);
    }
    const std::size_t узлов = таблица.size() - узлов_до;
    EXPECT_EQ(узлов, static_cast<std::size_t>(случай.уровней) * (случай.в_списке ? 2 : 1));
    EXPECT_LE(таблица.байт_узлов() - до, узлов * случай.байт_на_узел) << (таблица.байт_узлов() - до) / узлов;
  }
}

// The constant nodes are shared by every table and thread: a table that names instances of them
// leaves no record of its own in them, which would outlive it.
TEST(ИменаЭкземпляровТест, ПостоянныеУзлыБезЗаписейТаблицы) {
  {
    ТаблицаТипов таблица;
    for (ВидТипа вид : {ВидТипа::Целое, ВидТипа::Текст, ВидТипа::Неизвестен}) {
      const Тип тип(вид);
      таблица.экземпляр("Я", {&тип, 1});
      таблица.экземпляр("Я", std::vector<Тип>{тип, тип});
    }
  }
  for (const УзелТипа& узел : детали_типа::постоянные) EXPECT_EQ(узел.текст, nullptr) << static_cast<int>(узел.вид);
}

// A name looked up among the table's structs is found by its text, plain or an instance's,
// near the bound too; looking makes no type.
TEST(ИменаЭкземпляровТест, ПоискСтруктурыПоИмени) {
  ТаблицаТипов таблица;
  const Тип точка = таблица.структура("Точка");
  const Тип ящик = понизить(таблица, "Я<Список<Точка>>");
  std::string длинное = "Д";
  while (длинное.size() < предел_имени_экземпляра - 20) длинное += "ж";
  const Тип у_предела = понизить(таблица, "Я<" + длинное + ">");
  const std::size_t узлов = таблица.size();
  struct Случай {
    std::string имя;
    std::optional<Тип> найден;
  };
  const Случай случаи[] = {
      {"Точка", точка},
      {"Точк", std::nullopt},
      {"Точка__", std::nullopt},
      {R"(Я__Список(Структура("Точка")))", ящик},
      {R"(Я__Список(Структура("Точки")))", std::nullopt},
      {"Я__" + длинное, у_предела},
      {"Я__" + длинное + "ж", std::nullopt},
      {"Список", std::nullopt},
  };
  for (const Случай& случай : случаи) {
    SCOPED_TRACE(случай.имя.substr(0, 40));
    const std::optional<Тип> найден = таблица.найти_структуру(случай.имя);
    ASSERT_EQ(найден.has_value(), случай.найден.has_value());
    if (найден) {
      EXPECT_TRUE(найден->тот_же(*случай.найден));
    }
  }
  EXPECT_EQ(таблица.size(), узлов);
}

}  // namespace
}  // namespace тувра
