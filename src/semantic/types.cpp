#include "semantic/types.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace тувра {

namespace {

constexpr std::array<std::string_view, число_видов_типа> имена_видов = {
    "Целое",     "Целое8",  "Целое16",   "Целое32",   "Целое64",  "Беззнак8",     "Беззнак16",  "Беззнак32",
    "Беззнак64", "Дробное", "Дробное32", "Дробное64", "Текст",    "Верно",        "Структура",  "Массив",
    "Результат", "Список",  "Словарь",   "Канал",     "Контракт", "Опциональный", "Неизвестен",
};

std::size_t номер(ВидТипа вид) { return static_cast<std::size_t>(вид); }

bool без_данных(ВидТипа вид) {
  return вид != ВидТипа::Структура && вид != ВидТипа::Контракт && вид != ВидТипа::Массив && вид != ВидТипа::Результат &&
         вид != ВидТипа::Список && вид != ВидТипа::Словарь && вид != ВидТипа::Канал && вид != ВидТипа::Опциональный;
}

}  // namespace

Тип::Тип(ВидТипа вид) : значение_(номер(вид)) {
  // Variants with a payload come from a table.
  assert(без_данных(вид));
}

Тип::Тип(Тип&& другой) noexcept : значение_(std::exchange(другой.значение_, номер_неизвестен)) {}

Тип& Тип::operator=(Тип&& другой) noexcept {
  значение_ = std::exchange(другой.значение_, номер_неизвестен);
  return *this;
}

Тип::Тип(const УзелТипа* узел)
    : значение_(без_данных(узел->вид) ? номер(узел->вид) : reinterpret_cast<std::uintptr_t>(узел)) {}

namespace {

constexpr std::size_t наибольшее = std::numeric_limits<std::size_t>::max();

std::size_t сложить(std::size_t а, std::size_t б) { return а > наибольшее - б ? наибольшее : а + б; }

// A node's counts: capped.
std::uint32_t в_счёт(std::uint64_t ч) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(ч, std::numeric_limits<std::uint32_t>::max()));
}

bool составное(const УзелТипа& узел) { return узел.аргументов > 0; }

// An instance's sample: one argument lies in the second part, more in a block beside it.
void задать_аргументы(УзелТипа& узел, std::span<const УзелТипа* const> аргументы) {
  узел.аргументов = static_cast<std::uint32_t>(аргументы.size());
  if (аргументы.size() == 1) узел.второй = аргументы[0];
  if (аргументы.size() > 1) узел.аргументы = аргументы.data();
}

bool одни_аргументы(const УзелТипа& а, const УзелТипа& б) {
  for (std::uint32_t i = 0; i < а.аргументов; ++i) {
    if (а.аргумент(i) != б.аргумент(i)) return false;
  }
  return true;
}

// Keyed: a document that knows the function still cannot pick sizes or names that collide.
// The variant, the array size, the name with its length, then the parts' hashes.
std::size_t хеш_узла(const УзелТипа& узел, const КлючХеша& ключ) {
  ХешСКлючом хеш(ключ);
  хеш.слово(номер(узел.вид)).слово(узел.число_элементов()).слово(узел.имя().size()).байты(узел.имя());
  if (узел.первый) хеш.слово(узел.первый->хеш);
  if (узел.вторая()) хеш.слово(узел.вторая()->хеш);
  return static_cast<std::size_t>(хеш.итог());
}

УзелТипа образец(ВидТипа вид, const Тип* первый = nullptr, const Тип* второй = nullptr) {
  УзелТипа узел;
  узел.вид = вид;
  if (первый) узел.первый = &первый->узел();
  if (второй) узел.второй = &второй->узел();
  return узел;
}

constexpr std::array<std::string_view, 14> ключевые_слова = {
    "целое",     "целое8",    "целое16", "целое32",   "целое64",   "беззнак8", "беззнак16",
    "беззнак32", "беззнак64", "дробное", "дробное32", "дробное64", "текст",    "верно",
};

bool особый(char знак) { return знак == '"' || знак == '\\'; }

}  // namespace

namespace {
// 2^глубина, or more than any text can hold.
std::uint64_t степень_двух(unsigned глубина) { return глубина < 63 ? std::uint64_t{1} << глубина : наибольшее; }

}  // namespace

namespace детали_типа {

// The text of a node (a struct's or contract's name, the rendering of the other variants with
// parts): its bytes other than `"` and `\`, those two, and its fingerprints at depths of
// escaping 0, 1, … as long as it is no longer than the bound there. A text past the bound at
// depth 0 has no fingerprint.
struct СведенияТекста {
  static constexpr std::uint32_t сверх = std::numeric_limits<std::uint32_t>::max();

  // сверх: past every bound.
  std::uint32_t простых = 0;
  std::uint32_t особых = 0;
  std::uint64_t отпечаток = 0;
  // Depths 1, 2, …; null when особых is 0, as the text is then the same at every depth.
  const std::vector<std::uint64_t>* глубже = nullptr;

  // Counts past сверх mean a text past every bound.
  void задать_счёт(std::uint64_t простых_, std::uint64_t особых_) {
    const bool велик = простых_ >= сверх || особых_ >= сверх;
    простых = велик ? сверх : static_cast<std::uint32_t>(простых_);
    особых = велик ? 0 : static_cast<std::uint32_t>(особых_);
  }
  std::uint64_t длина(unsigned глубина) const {
    if (простых == сверх) return наибольшее;
    if (особых == 0) return простых;
    const std::uint64_t степень = степень_двух(глубина);
    if (особых > наибольшее / степень) return наибольшее;
    return сложить(простых, особых * степень);
  }
  bool в_пределе(unsigned глубина) const { return длина(глубина) <= предел_имени_экземпляра; }
  std::uint64_t отпечаток_на(unsigned глубина) const {
    return глубина == 0 || особых == 0 ? отпечаток : (*глубже)[глубина - 1];
  }
};

namespace {
const СведенияТекста сверх_предела{СведенияТекста::сверх, 0, 0, nullptr};
}  // namespace

// A struct's record lies in its node; the others' are the table's.
СведенияТекста сведения_узла(const УзелТипа& узел) {
  if (узел.вид != ВидТипа::Структура) return *узел.текст;
  return {узел.счёт_частей, узел.счёт_байт, узел.отпечаток_имени, узел.глубже_имени};
}

void вложить_сведения(УзелТипа& узел, const СведенияТекста& с) {
  узел.счёт_частей = с.простых;
  узел.счёт_байт = с.особых;
  узел.отпечаток_имени = с.отпечаток;
  узел.глубже_имени = с.глубже;
}

}  // namespace детали_типа

// --- the text of names and renderings, as pieces ---
//
// A text is a sequence of pieces: fixed text, a quote, a number, or the name or rendering of a
// node, each at a depth of escaping: a struct's name inside a rendering is escaped once more
// than the rendering (`"` → `\"`, `\` → `\\`), so `"` at depth d is 2^d − 1 backslashes and a
// quote, and `\` is 2^d backslashes.

namespace {

enum class ЧтоКуска : std::uint8_t { Текст, Кавычка, Число, Имя, Отрисовка, Слово };

struct Кусок {
  ЧтоКуска что = ЧтоКуска::Текст;
  unsigned глубина = 0;
  std::string_view текст;
  std::uint64_t число = 0;
  const УзелТипа* узел = nullptr;
};

Кусок текст(std::string_view т, unsigned глубина) { return {ЧтоКуска::Текст, глубина, т, 0, nullptr}; }
Кусок кавычка(unsigned глубина) { return {ЧтоКуска::Кавычка, глубина, {}, 0, nullptr}; }
Кусок число(std::uint64_t ч) { return {ЧтоКуска::Число, 0, {}, ч, nullptr}; }
Кусок кусок_узла(ЧтоКуска что, const УзелТипа* узел, unsigned глубина) { return {что, глубина, {}, 0, узел}; }

// The pieces one piece of a name, rendering or keyword is made of, in order; none for a piece
// of text. A struct's or contract's name is a piece of the node itself.
template <class Дальше>
void разложить(const Кусок& кусок, Дальше&& дальше) {
  const unsigned г = кусок.глубина;
  const УзелТипа* узел = кусок.узел;
  switch (кусок.что) {
    case ЧтоКуска::Имя:
      дальше(текст(узел->имя(), г));
      if (!составное(*узел)) return;
      дальше(текст("__", г));
      for (std::uint32_t i = 0; i < узел->аргументов; ++i) {
        if (i > 0) дальше(текст("_", г));
        дальше(кусок_узла(ЧтоКуска::Слово, узел->аргумент(i), г));
      }
      return;
    case ЧтоКуска::Слово:
      if (номер(узел->вид) < ключевые_слова.size()) return дальше(текст(ключевые_слова[номер(узел->вид)], г));
      if (узел->вид == ВидТипа::Структура) return дальше(кусок_узла(ЧтоКуска::Имя, узел, г));
      return дальше(кусок_узла(ЧтоКуска::Отрисовка, узел, г));
    case ЧтоКуска::Отрисовка:
      дальше(текст(имена_видов[номер(узел->вид)], г));
      switch (узел->вид) {
        case ВидТипа::Структура:
        case ВидТипа::Контракт:
          дальше(текст("(", г));
          дальше(кавычка(г));
          дальше(кусок_узла(ЧтоКуска::Имя, узел, г + 1));
          дальше(кавычка(г));
          дальше(текст(")", г));
          return;
        case ВидТипа::Массив:
          дальше(текст(" { элемент: ", г));
          дальше(кусок_узла(ЧтоКуска::Отрисовка, узел->первый, г));
          дальше(текст(", размер: ", г));
          дальше(число(узел->размер));
          дальше(текст(" }", г));
          return;
        case ВидТипа::Словарь:
          дальше(текст("(", г));
          дальше(кусок_узла(ЧтоКуска::Отрисовка, узел->первый, г));
          дальше(текст(", ", г));
          дальше(кусок_узла(ЧтоКуска::Отрисовка, узел->второй, г));
          дальше(текст(")", г));
          return;
        case ВидТипа::Результат:
        case ВидТипа::Список:
        case ВидТипа::Канал:
        case ВидТипа::Опциональный:
          дальше(текст("(", г));
          дальше(кусок_узла(ЧтоКуска::Отрисовка, узел->первый, г));
          дальше(текст(")", г));
          return;
        default: return;
      }
    default: return;
  }
}

// `count` copies of знак, no further than just past предел.
void дописать_знаки(std::string& куда, char знак, std::uint64_t сколько, std::size_t предел) {
  if (куда.size() > предел) return;
  const std::uint64_t места = предел - куда.size();
  куда.append(static_cast<std::size_t>(сколько <= места ? сколько : места + 1), знак);
}

void дописать_особый(std::string& куда, char знак, unsigned глубина, std::size_t предел) {
  const std::uint64_t черт = степень_двух(глубина);
  дописать_знаки(куда, '\\', знак == '"' ? черт - 1 : черт, предел);
  if (знак == '"' && куда.size() <= предел) куда += '"';
}

void дописать_текст(std::string& куда, std::string_view т, unsigned глубина, std::size_t предел) {
  if (глубина == 0 || т.find_first_of("\"\\") == std::string_view::npos) {
    if (куда.size() > предел) return;
    const std::size_t места = предел - куда.size();
    куда.append(т, 0, т.size() <= места ? т.size() : места + 1);
    return;
  }
  for (char знак : т) {
    if (куда.size() > предел) return;
    if (особый(знак)) {
      дописать_особый(куда, знак, глубина, предел);
    } else {
      куда += знак;
    }
  }
}

// A name between double quotes at depth 1 of escaping.
void дописать_в_кавычках(std::string& куда, std::string_view имя, std::size_t предел) {
  куда += '"';
  дописать_текст(куда, имя, 1, предел);
  куда += '"';
}

// A piece that needs no walk: a payload-free variant, a plain name; false for the others.
bool выписать_сразу(const Кусок& кусок, std::string& куда, std::size_t предел) {
  const УзелТипа* узел = кусок.узел;
  if (!узел || узел->первая() || составное(*узел) || кусок.глубина != 0) return false;
  const bool с_именем = узел->вид == ВидТипа::Структура || узел->вид == ВидТипа::Контракт;
  switch (кусок.что) {
    case ЧтоКуска::Имя: дописать_текст(куда, узел->имя(), 0, предел); return true;
    case ЧтоКуска::Слово:
      if (номер(узел->вид) < ключевые_слова.size()) {
        куда += ключевые_слова[номер(узел->вид)];
      } else if (узел->вид == ВидТипа::Структура) {
        дописать_текст(куда, узел->имя(), 0, предел);
      } else {
        return false;
      }
      return true;
    case ЧтоКуска::Отрисовка:
      куда += имена_видов[номер(узел->вид)];
      if (с_именем) {
        куда += '(';
        дописать_в_кавычках(куда, узел->имя(), предел);
        куда += ')';
      }
      return true;
    default: return false;
  }
}

// The rendering of a type with parts: its opening written, the rest waiting (last on top).
void выписать_начало_отрисовки(const Кусок& кусок, std::string& куда, std::vector<Кусок>& ждут) {
  const УзелТипа& узел = *кусок.узел;
  const unsigned г = кусок.глубина;
  куда += имена_видов[номер(узел.вид)];
  switch (узел.вид) {
    case ВидТипа::Массив:
      куда += " { элемент: ";
      ждут.push_back(текст(" }", г));
      ждут.push_back(число(узел.размер));
      ждут.push_back(текст(", размер: ", г));
      ждут.push_back(кусок_узла(ЧтоКуска::Отрисовка, узел.первый, г));
      return;
    case ВидТипа::Словарь:
      куда += '(';
      ждут.push_back(текст(")", г));
      ждут.push_back(кусок_узла(ЧтоКуска::Отрисовка, узел.второй, г));
      ждут.push_back(текст(", ", г));
      ждут.push_back(кусок_узла(ЧтоКуска::Отрисовка, узел.первый, г));
      return;
    default:
      куда += '(';
      ждут.push_back(текст(")", г));
      ждут.push_back(кусок_узла(ЧтоКуска::Отрисовка, узел.первый, г));
      return;
  }
}

// Writes the pieces out in order, stopping once куда is past предел, and cuts куда to предел + 1.
void выписать(Кусок корень, std::string& куда, std::size_t предел) {
  if (!выписать_сразу(корень, куда, предел)) {
    std::vector<Кусок> ждут;
    ждут.reserve(16);
    ждут.push_back(корень);
    while (!ждут.empty() && куда.size() <= предел) {
      const Кусок кусок = ждут.back();
      ждут.pop_back();
      switch (кусок.что) {
        case ЧтоКуска::Текст: дописать_текст(куда, кусок.текст, кусок.глубина, предел); continue;
        case ЧтоКуска::Кавычка: дописать_особый(куда, '"', кусок.глубина, предел); continue;
        case ЧтоКуска::Число: куда += std::to_string(кусок.число); continue;
        default: break;
      }
      if (выписать_сразу(кусок, куда, предел)) continue;
      if (кусок.что == ЧтоКуска::Отрисовка && кусок.узел->первая()) {
        выписать_начало_отрисовки(кусок, куда, ждут);
        continue;
      }
      // Pushed in order, then turned round: the first piece is taken first.
      const std::size_t было = ждут.size();
      разложить(кусок, [&](const Кусок& часть) { ждут.push_back(часть); });
      std::reverse(ждут.begin() + static_cast<std::ptrdiff_t>(было), ждут.end());
    }
  }
  if (куда.size() > предел) куда.resize(предел + 1);
}

}  // namespace

// --- fingerprints ---
//
// A name's fingerprint is a polynomial hash of its text modulo 2^61 − 1 at a point drawn from
// the table's key: the fingerprint of two texts in a row follows from theirs and their
// lengths, so an instance's comes from its arguments' at once. Two different texts of at most
// предел_имени_экземпляра bytes agree by chance alone, with odds below 2^-44, and the table
// then compares the texts themselves.

using детали_типа::СведенияТекста;

struct ТаблицаТипов::Отпечатки {
  static constexpr std::uint64_t модуль = (std::uint64_t{1} << 61) - 1;
  // Escaped depths that a text within the bound can reach.
  static constexpr unsigned глубин = 18;

  std::uint64_t основание = 0;
  std::array<std::uint64_t, 64> степени{};  // основание^(2^i)
  // `"` and `\` at each depth.
  std::array<std::uint64_t, глубин> кавычка{};
  std::array<std::uint64_t, глубин> черта{};

  explicit Отпечатки(const КлючХеша& ключ) {
    основание = 2 + ХешСКлючом(ключ).слово(0x6f7470656368616bULL).итог() % (модуль - 3);
    степени[0] = основание;
    for (std::size_t i = 1; i < степени.size(); ++i) степени[i] = умножить(степени[i - 1], степени[i - 1]);
    // 2^d − 1 backslashes and a quote; 2^d backslashes.
    std::uint64_t черт_без_одной = 0;
    for (unsigned d = 0; d < глубин; ++d) {
      const std::uint64_t черт = сложить_по_модулю(умножить(черт_без_одной, основание), байт('\\'));
      кавычка[d] = сложить_по_модулю(умножить(черт_без_одной, основание), байт('"'));
      черта[d] = черт;
      // 2^(d+1) − 1 = (2^d − 1) followed by 2^d.
      черт_без_одной = сложить_по_модулю(умножить(черт_без_одной, степень(std::uint64_t{1} << d)), черт);
    }
  }

  static std::uint64_t байт(char знак) { return static_cast<unsigned char>(знак) + std::uint64_t{1}; }

  static std::uint64_t сложить_по_модулю(std::uint64_t а, std::uint64_t б) {
    const std::uint64_t с = а + б;
    return с >= модуль ? с - модуль : с;
  }

  // Without a 128-bit type: halves of 32 bits, with 2^61 ≡ 1.
  static std::uint64_t умножить(std::uint64_t а, std::uint64_t б) {
    const std::uint64_t а1 = а >> 32, а0 = а & 0xffffffffULL, б1 = б >> 32, б0 = б & 0xffffffffULL;
    const std::uint64_t середина = а1 * б0 + а0 * б1;
    const std::uint64_t младшее = а0 * б0;
    const std::uint64_t сумма = (а1 * б1 << 3) + (середина >> 29) + ((середина & ((1ULL << 29) - 1)) << 32) +
                                (младшее & модуль) + (младшее >> 61);
    const std::uint64_t итог = (сумма & модуль) + (сумма >> 61);
    return итог >= модуль ? итог - модуль : итог;
  }

  std::uint64_t степень(std::uint64_t показатель) const {
    std::uint64_t итог = 1;
    for (unsigned i = 0; показатель != 0; ++i, показатель >>= 1) {
      if (показатель & 1) итог = умножить(итог, степени[i]);
    }
    return итог;
  }
};

namespace {

using Отпечатки = ТаблицаТипов::Отпечатки;

// A text being fingerprinted at one depth, piece after piece.
struct Сборка {
  const Отпечатки& о;
  std::uint64_t отпечаток = 0;
  std::uint64_t длина = 0;

  void дописать(std::uint64_t отпечаток_куска, std::uint64_t длина_куска) {
    отпечаток = Отпечатки::сложить_по_модулю(Отпечатки::умножить(отпечаток, о.степень(длина_куска)), отпечаток_куска);
    длина += длина_куска;
  }
  void дописать_особый(char знак, unsigned глубина) {
    дописать(знак == '"' ? о.кавычка[глубина] : о.черта[глубина], степень_двух(глубина));
  }
  void дописать_текст(std::string_view т, unsigned глубина) {
    for (char знак : т) {
      if (глубина > 0 && особый(знак)) {
        дописать_особый(знак, глубина);
      } else {
        отпечаток = Отпечатки::сложить_по_модулю(Отпечатки::умножить(отпечаток, о.основание), Отпечатки::байт(знак));
        ++длина;
      }
    }
  }
};

// Bytes other than `"` and `\`, and those two, of a piece whose parts have their text known.
void сосчитать(const Кусок& кусок, std::uint64_t& простых, std::uint64_t& особых) {
  switch (кусок.что) {
    case ЧтоКуска::Текст:
      // Escaping doubles a text's `"` and `\`, and nothing else.
      for (char знак : кусок.текст) {
        if (особый(знак)) {
          особых = сложить(особых, степень_двух(кусок.глубина));
        } else {
          ++простых;
        }
      }
      return;
    case ЧтоКуска::Кавычка: особых = сложить(особых, степень_двух(кусок.глубина)); return;
    case ЧтоКуска::Число: простых += std::to_string(кусок.число).size(); return;
    default: {
      const СведенияТекста с = детали_типа::сведения_узла(*кусок.узел);
      простых = сложить(простых, с.простых == СведенияТекста::сверх ? наибольшее : с.простых);
      const std::uint64_t степень = степень_двух(кусок.глубина);
      особых = сложить(особых, с.особых > наибольшее / степень ? наибольшее : с.особых * степень);
    }
  }
}

}  // namespace

// The pieces of a node's own text: a name's for a struct or contract, else its rendering's.
namespace {
Кусок свой_текст(const УзелТипа& узел) {
  const bool имя = узел.вид == ВидТипа::Структура || узел.вид == ВидТипа::Контракт;
  return кусок_узла(имя ? ЧтоКуска::Имя : ЧтоКуска::Отрисовка, &узел, 0);
}

// The pieces of a node's own text, with the pieces of text of its parts (a primitive's word, a
// struct's or contract's rendering) taken apart too, down to pieces of other nodes' own texts.
void куски_своего_текста(const УзелТипа& узел, std::vector<Кусок>& куски) {
  std::vector<Кусок> ждут;
  разложить(свой_текст(узел), [&](const Кусок& к) { ждут.push_back(к); });
  std::reverse(ждут.begin(), ждут.end());
  while (!ждут.empty()) {
    const Кусок к = ждут.back();
    ждут.pop_back();
    const bool своё_у_части =
        (к.что == ЧтоКуска::Имя && к.узел != &узел) || (к.что == ЧтоКуска::Отрисовка && к.узел->первая() != nullptr);
    if (к.что == ЧтоКуска::Текст || к.что == ЧтоКуска::Кавычка || к.что == ЧтоКуска::Число || своё_у_части) {
      куски.push_back(к);
      continue;
    }
    const std::size_t было = ждут.size();
    разложить(к, [&](const Кусок& часть) { ждут.push_back(часть); });
    std::reverse(ждут.begin() + static_cast<std::ptrdiff_t>(было), ждут.end());
  }
}

// The nodes whose own texts a node's text is made of.
template <class Дальше>
void для_частей_текста(const УзелТипа& узел, Дальше&& дальше) {
  if (составное(узел)) {
    for (std::uint32_t i = 0; i < узел.аргументов; ++i) дальше(*узел.аргумент(i));
    return;
  }
  if (узел.первая()) дальше(*узел.первая());
  if (узел.вторая()) дальше(*узел.вторая());
}

// Whose text is known without its parts: the payload-free variants have none of their own.
bool текст_известен(const УзелТипа& узел) {
  return узел.вид == ВидТипа::Структура || узел.текст != nullptr || номер(узел.вид) < ключевые_слова.size() ||
         узел.вид == ВидТипа::Неизвестен;
}

}  // namespace

СведенияТекста ТаблицаТипов::сведения_из_частей(const УзелТипа& узел, std::vector<std::uint64_t>& глубже) const {
  std::vector<Кусок> куски;
  куски_своего_текста(узел, куски);
  std::uint64_t простых = 0, особых = 0;
  for (const Кусок& к : куски) сосчитать(к, простых, особых);
  СведенияТекста с;
  с.задать_счёт(простых, особых);
  if (!с.в_пределе(0)) return детали_типа::сверх_предела;
  for (unsigned глубина = 0; с.в_пределе(глубина) && (глубина == 0 || с.особых > 0); ++глубина) {
    Сборка сборка{*отпечатки_};
    for (const Кусок& к : куски) {
      switch (к.что) {
        case ЧтоКуска::Текст: сборка.дописать_текст(к.текст, к.глубина + глубина); break;
        case ЧтоКуска::Кавычка: сборка.дописать_особый('"', к.глубина + глубина); break;
        case ЧтоКуска::Число: сборка.дописать_текст(std::to_string(к.число), 0); break;
        default: {
          const СведенияТекста часть = детали_типа::сведения_узла(*к.узел);
          сборка.дописать(часть.отпечаток_на(к.глубина + глубина), часть.длина(к.глубина + глубина));
        }
      }
    }
    if (глубина == 0) {
      с.отпечаток = сборка.отпечаток;
    } else {
      глубже.push_back(сборка.отпечаток);
    }
  }
  return с;
}

const СведенияТекста* ТаблицаТипов::закрепить(СведенияТекста с, std::vector<std::uint64_t> глубже) {
  if (с.простых == СведенияТекста::сверх) return &детали_типа::сверх_предела;
  if (!глубже.empty()) с.глубже = &отпечатки_глубже_.emplace_back(std::move(глубже));
  return &сведения_.emplace_back(с);
}

void ТаблицаТипов::приготовить_сведения(const УзелТипа& корень) {
  // The constant nodes are shared by every table: they get none.
  if (текст_известен(корень)) return;
  // Parts first; a tree of more parts than the bound has bytes renders longer than it.
  std::vector<const УзелТипа*> ждут{&корень};
  while (!ждут.empty()) {
    const УзелТипа& узел = *ждут.back();
    if (узел.текст) {
      ждут.pop_back();
      continue;
    }
    if (узел.частей() > предел_имени_экземпляра) {
      узел.текст = &детали_типа::сверх_предела;
      ждут.pop_back();
      continue;
    }
    bool готовы = true;
    для_частей_текста(узел, [&](const УзелТипа& часть) {
      if (!текст_известен(часть)) {
        ждут.push_back(&часть);
        готовы = false;
      }
    });
    if (!готовы) continue;
    std::vector<std::uint64_t> глубже;
    const СведенияТекста с = сведения_из_частей(узел, глубже);
    узел.текст = закрепить(с, std::move(глубже));
    ждут.pop_back();
  }
}

namespace {

// A name of the bound or shorter, as one text: its hash and equality go by the text alone.
bool имя_в_пределе(const УзелТипа& узел) { return детали_типа::сведения_узла(узел).в_пределе(0); }

std::string имя_текстом(const УзелТипа& узел, std::size_t предел) {
  std::string имя;
  выписать(кусок_узла(ЧтоКуска::Имя, &узел, 0), имя, предел);
  return имя;
}

// Equal names: the same text; an instance's name past the bound only by the same base and
// arguments, as it is never shown but in the message that refuses it.
bool имена_равны(const УзелТипа& а, const УзелТипа& б) {
  if (а.хеш != б.хеш) return false;
  if (!составное(а) && !составное(б)) return а.имя() == б.имя();
  if (составное(а) && составное(б) && а.имя() == б.имя() && а.аргументов == б.аргументов && одни_аргументы(а, б)) {
    return true;
  }
  if (!имя_в_пределе(а) || !имя_в_пределе(б)) return false;
  if (а.счёт_частей != б.счёт_частей || а.счёт_байт != б.счёт_байт || а.отпечаток_имени != б.отпечаток_имени) {
    return false;
  }
  return имя_текстом(а, предел_имени_экземпляра) == имя_текстом(б, предел_имени_экземпляра);
}

}  // namespace

namespace {
bool узлы_равны(const УзелТипа& а, const УзелТипа& б) {
  if (а.хеш != б.хеш || а.вид != б.вид) return false;
  if (а.вид == ВидТипа::Структура) return имена_равны(а, б);
  return а.число_элементов() == б.число_элементов() && а.первый == б.первый && а.вторая() == б.вторая() &&
         а.имя() == б.имя();
}
}  // namespace

const УзелТипа* ТаблицаТипов::Индекс::найти(const УзелТипа& образец, const std::deque<УзелТипа>& узлы) const {
  if (места_.empty()) return nullptr;
  const std::size_t маска = места_.size() - 1;
  for (std::size_t место = образец.хеш & маска; места_[место]; место = (место + 1) & маска) {
    const УзелТипа& узел = узлы[места_[место] - 1];
    if (узлы_равны(узел, образец)) return &узел;
  }
  return nullptr;
}

void ТаблицаТипов::Индекс::поставить(std::uint32_t номер, std::size_t хеш) {
  const std::size_t маска = места_.size() - 1;
  std::size_t место = хеш & маска;
  while (места_[место]) место = (место + 1) & маска;
  места_[место] = номер;
  ++занято_;
}

void ТаблицаТипов::Индекс::добавить(const std::deque<УзелТипа>& узлы) {
  // At most three quarters full.
  if (4 * (занято_ + 1) > 3 * места_.size()) {
    std::vector<std::uint32_t> прежние(std::max<std::size_t>(16, 2 * места_.size()), 0);
    прежние.swap(места_);
    занято_ = 0;
    for (std::uint32_t был : прежние) {
      if (был) поставить(был, узлы[был - 1].хеш);
    }
  }
  поставить(static_cast<std::uint32_t>(узлы.size()), узлы.back().хеш);
}

ТаблицаТипов::ТаблицаТипов() : ТаблицаТипов(случайный_ключ_хеша()) {}

ТаблицаТипов::ТаблицаТипов(const КлючХеша& ключ)
    : ключ_(std::make_unique<const КлючХеша>(ключ)),
      отпечатки_(std::make_unique<const Отпечатки>(ключ)),
      простые_(0, ХешИмени(ключ)),
      базы_(0, ХешИмени(ключ)),
      недавние_экземпляры_(1024, nullptr) {}

ТаблицаТипов::~ТаблицаТипов() = default;
ТаблицаТипов::ТаблицаТипов(ТаблицаТипов&&) noexcept = default;
ТаблицаТипов& ТаблицаТипов::operator=(ТаблицаТипов&&) noexcept = default;

Тип ТаблицаТипов::найти_или_добавить(УзелТипа образец) {
  образец.ключ = ключ_.get();
  образец.хеш = хеш_узла(образец, *ключ_);
  if (const УзелТипа* найден = индекс_.найти(образец, узлы_)) return Тип(найден);
  образец.счёт_частей = 1;
  образец.счёт_байт = в_счёт(образец.имя().size());
  for (const УзелТипа* часть : {образец.первый, образец.вторая()}) {
    if (!часть) continue;
    образец.счёт_частей = в_счёт(std::uint64_t{образец.счёт_частей} + часть->частей());
    образец.счёт_байт = в_счёт(std::uint64_t{образец.счёт_байт} + часть->байт_имён());
  }
  if (!образец.имя().empty()) образец.место_имени = &виды_имён_.emplace_back(имена_.emplace_back(образец.имя()));
  const УзелТипа& узел = узлы_.emplace_back(образец);
  индекс_.добавить(узлы_);
  return Тип(&узел);
}

// A struct's name within the bound is hashed by its length and fingerprint, so a plain name and
// an instance's name of the same text meet; a longer one by its text or its parts.
void ТаблицаТипов::хешировать_структуру(УзелТипа& образец) const {
  образец.ключ = ключ_.get();
  ХешСКлючом хеш(*ключ_);
  хеш.слово(номер(ВидТипа::Структура));
  const СведенияТекста с = детали_типа::сведения_узла(образец);
  if (с.в_пределе(0)) {
    хеш.слово(с.длина(0)).слово(с.отпечаток);
  } else if (!составное(образец)) {
    хеш.слово(наибольшее).байты(образец.имя());
  } else {
    хеш.слово(наибольшее - 1).слово(образец.имя().size()).байты(образец.имя()).слово(образец.аргументов);
    for (std::uint32_t i = 0; i < образец.аргументов; ++i) хеш.слово(образец.аргумент(i)->хеш);
  }
  образец.хеш = static_cast<std::size_t>(хеш.итог());
}

Тип ТаблицаТипов::найти_или_добавить_структуру(УзелТипа образец, std::vector<std::uint64_t> глубже) {
  хешировать_структуру(образец);
  if (const УзелТипа* найден = индекс_.найти(образец, узлы_)) return Тип(найден);
  if (составное(образец)) {
    образец.место_имени = сохранить_базу(образец.имя());
    if (образец.аргументов > 1) образец.аргументы = сохранить_аргументы({образец.аргументы, образец.аргументов});
  } else {
    образец.место_имени = &виды_имён_.emplace_back(имена_.emplace_back(образец.имя()));
  }
  if (!глубже.empty()) образец.глубже_имени = &отпечатки_глубже_.emplace_back(std::move(глубже));
  const УзелТипа& узел = узлы_.emplace_back(образец);
  индекс_.добавить(узлы_);
  if (!составное(узел) && узел.имя().find("__") == std::string_view::npos) простые_.emplace(узел.имя(), &узел);
  return Тип(&узел);
}

const std::string_view* ТаблицаТипов::сохранить_базу(std::string_view база) {
  // A set's elements stay where they are.
  if (auto найдена = базы_.find(база); найдена != базы_.end()) return &*найдена;
  return &*базы_.insert(имена_.emplace_back(база)).first;
}

const УзелТипа* const* ТаблицаТипов::сохранить_аргументы(std::span<const УзелТипа* const> аргументы) {
  constexpr std::size_t блок = 1024;
  if (блоки_аргументов_.empty() || размер_блока_ - занято_в_блоке_ < аргументы.size()) {
    размер_блока_ = std::max(блок, аргументы.size());
    блоки_аргументов_.push_back(std::make_unique<const УзелТипа*[]>(размер_блока_));
    мест_в_блоках_ += размер_блока_;
    занято_в_блоке_ = 0;
  }
  const УзелТипа** место = блоки_аргументов_.back().get() + занято_в_блоке_;
  std::copy(аргументы.begin(), аргументы.end(), место);
  занято_в_блоке_ += аргументы.size();
  return место;
}

УзелТипа ТаблицаТипов::образец_структуры(const std::string_view& имя, std::vector<std::uint64_t>& глубже) const {
  УзелТипа узел = образец(ВидТипа::Структура);
  СведенияТекста с;
  узел.место_имени = &имя;
  if (имя.find_first_of("\"\\") != std::string_view::npos) {
    с = сведения_из_частей(узел, глубже);
  } else {
    // A name the program writes: its own bytes at every depth.
    с.задать_счёт(имя.size(), 0);
    if (с.в_пределе(0)) {
      Сборка сборка{*отпечатки_};
      сборка.дописать_текст(имя, 0);
      с.отпечаток = сборка.отпечаток;
    }
  }
  вложить_сведения(узел, с);
  return узел;
}

std::size_t ТаблицаТипов::байт_узлов() const {
  std::size_t байт = узлы_.size() * sizeof(УзелТипа) + сведения_.size() * sizeof(СведенияТекста) +
                     виды_имён_.size() * sizeof(std::string_view) + индекс_.места_.capacity() * sizeof(std::uint32_t);
  for (const std::vector<std::uint64_t>& глубже : отпечатки_глубже_) {
    байт += sizeof(глубже) + глубже.capacity() * sizeof(std::uint64_t);
  }
  байт += мест_в_блоках_ * sizeof(const УзелТипа*);
  for (const std::string& имя : имена_) байт += sizeof(имя) + (имя.size() < sizeof(имя) ? 0 : имя.capacity());
  return байт;
}

Тип ТаблицаТипов::структура(std::string_view имя) {
  std::vector<std::uint64_t> глубже;
  return найти_или_добавить_структуру(образец_структуры(имя, глубже), std::move(глубже));
}

std::optional<Тип> ТаблицаТипов::найти_структуру(std::string_view имя) const {
  if (имя.find("__") == std::string_view::npos) {
    const auto найден = простые_.find(имя);
    if (найден == простые_.end()) return std::nullopt;
    return Тип(найден->second);
  }
  std::vector<std::uint64_t> глубже;
  УзелТипа узел = образец_структуры(имя, глубже);
  хешировать_структуру(узел);
  if (const УзелТипа* найден = индекс_.найти(узел, узлы_)) return Тип(найден);
  return std::nullopt;
}

Тип ТаблицаТипов::экземпляр(std::string_view база, std::span<const Тип> аргументы) {
  // Without arguments the name is the base and its separator, a plain name.
  if (аргументы.empty()) return структура(std::string(база) + "__");
  ХешСКлючом хеш_состава(*ключ_);
  хеш_состава.слово(база.size()).байты(база).слово(аргументы.size());
  for (const Тип& аргумент : аргументы) хеш_состава.слово(аргумент.узел().хеш);
  const std::size_t место = static_cast<std::size_t>(хеш_состава.итог()) & (недавние_экземпляры_.size() - 1);
  const auto тот_же_состав = [&](const УзелТипа& узел) {
    if (узел.имя() != база || узел.аргументов != аргументы.size()) return false;
    for (std::size_t i = 0; i < аргументы.size(); ++i) {
      if (узел.аргумент(i) != &аргументы[i].узел()) return false;
    }
    return true;
  };
  if (const УзелТипа* недавний = недавние_экземпляры_[место]; недавний && тот_же_состав(*недавний)) {
    return Тип(недавний);
  }
  std::vector<const УзелТипа*> узлы;
  узлы.reserve(аргументы.size());
  for (const Тип& аргумент : аргументы) узлы.push_back(&аргумент.узел());
  for (const УзелТипа* аргумент : узлы) приготовить_сведения(*аргумент);
  УзелТипа узел = образец(ВидТипа::Структура);
  узел.место_имени = &база;
  задать_аргументы(узел, узлы);
  std::vector<std::uint64_t> глубже;
  вложить_сведения(узел, сведения_из_частей(узел, глубже));
  Тип тип = найти_или_добавить_структуру(узел, std::move(глубже));
  if (тот_же_состав(тип.узел())) недавние_экземпляры_[место] = &тип.узел();
  return тип;
}

Тип ТаблицаТипов::контракт(std::string_view имя) {
  УзелТипа узел = образец(ВидТипа::Контракт);
  узел.место_имени = &имя;
  return найти_или_добавить(узел);
}

Тип ТаблицаТипов::массив(Тип элемент, std::uint64_t размер) {
  УзелТипа узел = образец(ВидТипа::Массив, &элемент);
  узел.размер = размер;
  return найти_или_добавить(узел);
}

Тип ТаблицаТипов::результат(Тип значение) { return найти_или_добавить(образец(ВидТипа::Результат, &значение)); }
Тип ТаблицаТипов::список(Тип элемент) { return найти_или_добавить(образец(ВидТипа::Список, &элемент)); }
Тип ТаблицаТипов::словарь(Тип ключ, Тип значение) {
  return найти_или_добавить(образец(ВидТипа::Словарь, &ключ, &значение));
}
Тип ТаблицаТипов::канал(Тип элемент) { return найти_или_добавить(образец(ВидТипа::Канал, &элемент)); }
Тип ТаблицаТипов::опциональный(Тип внутренний) {
  return найти_или_добавить(образец(ВидТипа::Опциональный, &внутренний));
}

namespace {

using ПараУзлов = std::pair<const УзелТипа*, const УзелТипа*>;

// Everything of the two nodes but their parts; an instance's name by its text.
bool равны_сверху(const УзелТипа& л, const УзелТипа& п) {
  if (л.вид != п.вид || л.число_элементов() != п.число_элементов() || л.частей() != п.частей() ||
      л.байт_имён() != п.байт_имён())
    return false;
  if (составное(л) || составное(п)) {
    if (имя_текстом(л, предел_имени_экземпляра) != имя_текстом(п, предел_имени_экземпляра)) return false;
  } else if (л.имя() != п.имя()) {
    return false;
  }
  // Tables of one key hash alike.
  return !л.ключ || !п.ключ || *л.ключ != *п.ключ || л.хеш == п.хеш;
}

// Pairs that wait while the walk goes down another part.
class ЖдущиеПары {
 public:
  void положить(ПараУзлов пара) {
    if (в_стеке_ < стек_.size()) {
      стек_[в_стеке_++] = пара;
    } else {
      сверх_.push_back(пара);
    }
  }
  bool взять(ПараУзлов& пара) {
    if (!сверх_.empty()) {
      пара = сверх_.back();
      сверх_.pop_back();
      return true;
    }
    if (в_стеке_ == 0) return false;
    пара = стек_[--в_стеке_];
    return true;
  }

 private:
  std::array<ПараУзлов, 64> стек_{};
  std::size_t в_стеке_ = 0;
  std::vector<ПараУзлов> сверх_;
};

}  // namespace

bool структурно_равны(const Тип& а, const Тип& б) {
  // Of a dictionary's two parts the smaller is walked first and the larger waits, so each
  // waiting pair roots less than half the tree of the one below it: the 64 fixed places hold
  // any tree of fewer than 2^32 parts (counts are capped there; past it pairs wait on the heap).
  ЖдущиеПары ждут;
  ПараУзлов пара{&а.узел(), &б.узел()};
  do {
    auto [л, п] = пара;
    while (л != п) {
      if (!равны_сверху(*л, *п)) return false;
      // Distinct nodes of one table.
      if (л->ключ && л->ключ == п->ключ) return false;
      if (!л->первая()) break;
      if (!л->вторая()) {
        л = л->первый;
        п = п->первый;
        continue;
      }
      const bool первый_меньше = л->первый->частей() <= л->второй->частей();
      ждут.положить(первый_меньше ? ПараУзлов{л->второй, п->второй} : ПараУзлов{л->первый, п->первый});
      л = первый_меньше ? л->первый : л->второй;
      п = первый_меньше ? п->первый : п->второй;
    }
  } while (ждут.взять(пара));
  return true;
}

bool типы_равны(std::span<const Тип> а, std::span<const Тип> б) {
  if (а.size() != б.size()) return false;
  for (std::size_t i = 0; i < а.size(); ++i) {
    if (!типы_равны(а[i], б[i])) return false;
  }
  return true;
}

void отладочный_текст_типа(const Тип& тип, std::string& куда, std::size_t предел) {
  const УзелТипа& узел = тип.узел();
  if (!узел.первый && узел.вид != ВидТипа::Структура && узел.вид != ВидТипа::Контракт) {
    куда += имена_видов[номер(узел.вид)];
    if (куда.size() > предел) куда.resize(предел + 1);
    return;
  }
  выписать(кусок_узла(ЧтоКуска::Отрисовка, &узел, 0), куда, предел);
}

void выписать_ключевое_слово(const Тип& тип, std::string& куда, std::size_t предел) {
  выписать(кусок_узла(ЧтоКуска::Слово, &тип.узел(), 0), куда, предел);
}

void выписать_имя_экземпляра(std::string_view база, std::span<const Тип> аргументы, std::string& куда,
                             std::size_t предел) {
  std::vector<const УзелТипа*> узлы;
  узлы.reserve(аргументы.size());
  for (const Тип& аргумент : аргументы) узлы.push_back(&аргумент.узел());
  УзелТипа имя = образец(ВидТипа::Структура);
  имя.место_имени = &база;
  задать_аргументы(имя, узлы);
  if (узлы.empty()) {
    // No arguments: the base and the separator alone.
    выписать(текст(база, 0), куда, предел);
    выписать(текст("__", 0), куда, предел);
    return;
  }
  выписать(кусок_узла(ЧтоКуска::Имя, &имя, 0), куда, предел);
}

Тип::Имя Тип::имя() const {
  const УзелТипа& у = узел();
  if (!составное(у)) return Имя(у.имя());
  return Имя(имя_текстом(у, предел_имени_экземпляра));
}

void отладочный_текст_типа(const Тип& тип, std::string& куда) {
  отладочный_текст_типа(тип, куда, std::numeric_limits<std::size_t>::max());
}

std::string отладочный_текст_типа(const Тип& тип) {
  std::string текст;
  отладочный_текст_типа(тип, текст);
  return текст;
}

std::string отладочный_текст_типа(const std::optional<Тип>& тип) {
  if (!тип) return "None";
  std::string текст = "Some(";
  отладочный_текст_типа(*тип, текст);
  текст += ')';
  return текст;
}

std::string отладочный_текст_типов(std::span<const Тип> типы) {
  std::string текст = "[";
  for (std::size_t i = 0; i < типы.size(); ++i) {
    if (i > 0) текст += ", ";
    отладочный_текст_типа(типы[i], текст);
  }
  текст += ']';
  return текст;
}

bool целочисленный(const Тип& тип) { return номер(тип.вид()) <= номер(ВидТипа::Беззнак64); }
bool дробный(const Тип& тип) {
  return номер(тип.вид()) >= номер(ВидТипа::Дробное) && номер(тип.вид()) <= номер(ВидТипа::Дробное64);
}
bool числовой(const Тип& тип) { return номер(тип.вид()) <= номер(ВидТипа::Дробное64); }

}  // namespace тувра
