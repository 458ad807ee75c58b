// The parser's cursor over one token list, the token operations every grammar routine
// shares, and the entry points for types and expressions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "lexer/parse_error.h"
#include "lexer/token.h"
#include "lexer/token_list.h"
#include "parser/messages.h"
#include "support/expected.h"
#include "syntax_tree/syntax_tree.h"

namespace тувра {

// Nesting that no real program reaches; past it the parse stops with an error instead of
// running the stack out. Counted over expressions, types and blocks alike.
inline constexpr std::size_t предел_вложенности = 1000;

// A left operand of the operator ladder waiting for its right side.
struct ОжидающийОперанд {
  УзелВыражения левое;
  БинарныйОператор оператор = БинарныйОператор::Плюс;
  int уровень = 0;
};

// The statements of bodies being read, and the expressions of lists, each on one stack like
// the lists below, in a buffer laid out so that the arena can take it over whole
// (Арена::принять_список): a long list at the bottom of its stack, a function's body or a
// statement's array literal, then joins the tree without a second copy. A buffer that
// doubles holds its old and new copy at once while it grows, twice the elements; so once
// long, the buffer grows in one step to room for as many elements as the text can still
// hold. Its untouched rest costs address space, not memory, and is given back when the arena
// takes the buffer over.
template <class Т>
class СтекСписков {
 public:
  СтекСписков() = default;
  ~СтекСписков() { std::free(буфер_); }
  СтекСписков(const СтекСписков&) = delete;
  СтекСписков& operator=(const СтекСписков&) = delete;

  std::size_t size() const { return размер_; }
  Т* begin() const { return элементы(); }
  Т* end() const { return элементы() + размер_; }
  void push_back(Т&& элемент) {
    if (размер_ == ёмкость_) вырасти();
    ::new (элементы() + размер_) Т(std::move(элемент));
    ++размер_;
  }
  // At most this many elements are ever on the stack at once.
  void задать_предел(std::size_t предел) { предел_ = предел; }
  // Drops the elements from `начало` on.
  void обрезать(std::size_t начало) { размер_ = начало; }
  // Gives the buffer with every element on the stack to `арена` as one list and starts afresh.
  СписокУзлов<Т> отдать(Арена& арена) {
    // Gives back the room that was never used.
    if (void* точно = std::realloc(буфер_, начало_ + размер_ * sizeof(Т))) буфер_ = точно;
    const СписокУзлов<Т> список = арена.принять_список<Т>(буфер_, размер_);
    буфер_ = nullptr;
    размер_ = ёмкость_ = 0;
    return список;
  }

 private:
  // Nodes hold no pointer into themselves, so realloc may move them as bytes.
  static_assert(std::is_trivially_destructible_v<Т>, "the buffer is dropped without destructors");
  static constexpr std::size_t начало_ = Арена::начало_списка_в_буфере<Т>;
  // No offset on an empty stack's null buffer.
  Т* элементы() const { return буфер_ ? reinterpret_cast<Т*>(static_cast<char*>(буфер_) + начало_) : nullptr; }

  void вырасти() {
    constexpr std::size_t длинный = 4096;
    const std::size_t вдвое = std::max<std::size_t>(64, ёмкость_ * 2);
    // Past the limit (a reading that goes back and reads again might pass it) it doubles on;
    // so it does where the system will not set aside that much room.
    void* новый = nullptr;
    std::size_t ёмкость = вдвое;
    if (ёмкость_ >= длинный && предел_ > вдвое) {
      ёмкость = предел_;
      новый = std::realloc(буфер_, начало_ + ёмкость * sizeof(Т));
    }
    if (новый == nullptr) {
      ёмкость = вдвое;
      новый = std::realloc(буфер_, начало_ + ёмкость * sizeof(Т));
    }
    if (новый == nullptr) throw std::bad_alloc();
    буфер_ = новый;
    ёмкость_ = ёмкость;
  }

  void* буфер_ = nullptr;
  std::size_t размер_ = 0;
  std::size_t ёмкость_ = 0;
  std::size_t предел_ = 0;
};

// Lists being read, one stack per element type shared by every level of nesting: a list
// grows on top of its stack and moves into the arena when it is complete, so reading a list
// costs no allocation of its own (see СборСписка). The operator ladder keeps its pending
// operands the same way.
class Черновики {
 public:
  template <class Т>
  auto& стек() {
    if constexpr (std::is_same_v<Т, Инструкция>) {
      return инструкции_;
    } else if constexpr (std::is_same_v<Т, УзелВыражения>) {
      return выражения_;
    } else {
      return std::get<std::vector<Т>>(стеки_);
    }
  }

 private:
  std::tuple<std::vector<СинтаксическийТип>, std::vector<Параметр>, std::vector<ПараметрТипа>,
             std::vector<ПолеСтруктуры>, std::vector<ОбъявлениеФункции>, std::vector<СигнатураМетода>,
             std::vector<Объявление>, std::vector<std::string_view>, std::vector<ОжидающийОперанд>>
      стеки_;
  СтекСписков<Инструкция> инструкции_;
  СтекСписков<УзелВыражения> выражения_;
};

// What a recorded reading read from its position.
enum class ВидПробы : std::uint8_t {
  ТипыВУгловыхСкобках,  // `<типы>`, of a type or of a call
  ПервыйАргумент,       // the first argument of a call with type arguments that did not read
};

// A tentative reading's outcome at one position; no depth changes it, since the nesting limit
// ends the parse wherever it is passed. A list of types that reads goes `уровней` levels below
// its `<`, which the reading that keeps it checks; once built, the list is `итог`. A call's
// first argument is what the comparison the call falls back to reads in the call's brackets:
// `итог` is the expression it built, or on failure its error.
struct ЗаписьПробы {
  std::uint32_t позиция = 0;
  std::uint32_t следующая = 0;  // the next record at the same position, or 0
  std::uint32_t конец = 0;      // where a success ends
  std::uint32_t уровней = 0;
  std::uint32_t итог = 0;  // by number, from 1, in the table's lists of what was built; 0 for none
  std::uint8_t ключ = 0;   // ВидПробы and the two context flags
  bool успех = false;
};

// The tentative readings of the statement being read, by position: a table indexed by the
// position, which no text can crowd into one slot. Record numbers count from 1.
class ЗаписиПроб {
 public:
  // The first record at `позиция` with `ключ`, or 0.
  std::uint32_t найти(std::size_t позиция, std::uint8_t ключ) const;
  // The record with `ключ` at `позиция`, a new one if there is none; 0 for a position already
  // given back, where no reading starts again.
  std::uint32_t завести(std::size_t позиция, std::uint8_t ключ);
  // That the reading with `ключ` at `позиция` fails. A reading that fails far on fails at every
  // list open in it, so these are many: where a position has no other record, this one takes
  // no room beside its entry in the index.
  void отметить_провал(std::size_t позиция, std::uint8_t ключ);
  ЗаписьПробы& operator[](std::uint32_t номер) { return номер == номер_провала ? провал_ : записи_[номер - 1]; }
  // Forgets them all; no reading goes back before `позиция` any more.
  void начать_с(std::size_t позиция);
  // Forgets, once they are many, the readings that started before `позиция`, where none
  // starts again.
  void отпустить_до(std::size_t позиция);
  // Records made since the parse began, those forgotten since included: what tests bound the
  // records by.
  std::size_t заведено() const { return заведено_; }

  // What a record built, kept with the statement's records and numbered for ЗаписьПробы::итог.
  // A node moved in or out stays as it was (see УзелВыражения): it shares its children with
  // the reading that built it, of which at most one ends in the tree.
  std::uint32_t сохранить(СписокУзлов<СинтаксическийТип> список) { return положить(списки_, std::move(список)); }
  std::uint32_t сохранить(УзелВыражения&& выражение) { return положить(выражения_, std::move(выражение)); }
  std::uint32_t сохранить(ОшибкаРазбора ошибка) { return положить(ошибки_, std::move(ошибка)); }
  СписокУзлов<СинтаксическийТип> список(std::uint32_t номер) const { return списки_[номер - 1]; }
  УзелВыражения выражение(std::uint32_t номер) { return std::move(выражения_[номер - 1]); }
  const ОшибкаРазбора& ошибка(std::uint32_t номер) const { return ошибки_[номер - 1]; }

 private:
  template <class Т>
  static std::uint32_t положить(std::vector<Т>& куда, Т&& что) {
    куда.push_back(std::move(что));
    return static_cast<std::uint32_t>(куда.size());
  }
  void сжать(std::size_t позиция);

  // Below this many entries a table is neither shrunk nor given back.
  static constexpr std::size_t много = 4096;
  // An index entry with this bit holds the key of a failure that has no record of its own; the
  // record every such failure is found as.
  static constexpr std::uint32_t бит_провала = std::uint32_t{1} << 31;
  static constexpr std::uint32_t номер_провала = std::numeric_limits<std::uint32_t>::max();
  ЗаписьПробы провал_{};

  std::size_t основа_ = 0;
  std::vector<std::uint32_t> первые_;  // per position from основа_: its first record, or 0
  std::vector<ЗаписьПробы> записи_;
  std::size_t после_сжатия_ = 0;  // records and index entries left by the last сжать
  std::size_t заведено_ = 0;
  std::vector<СписокУзлов<СинтаксическийТип>> списки_;
  std::vector<УзелВыражения> выражения_;
  std::vector<ОшибкаРазбора> ошибки_;
};

struct Парсер {
  // Always ends with exactly one КонецФайла; an empty list gets one at line 1, column 1.
  // The tree is built in `арена`, which must outlive it.
  Парсер(СписокТокенов токены_текста, Арена& арена_дерева);

  СписокТокенов токены;
  std::size_t позиция = 0;
  Арена& арена;
  Черновики черновики;

  bool в_типе_возврата = false;    // an empty `()` after a type is no array suffix
  bool в_аргументах_типа = false;  // a `(` after a type belongs to a call
  bool тип_после_из = false;       // one-shot: the next type may be a genitive word

  std::size_t глубина = 0;  // current nesting, see УровеньВложенности
  // The deepest nesting reached: how deep a reading went, which another depth may read again
  // alike while that stays within the limit.
  std::size_t наибольшая_глубина = 0;
  // Tentative readings under way whose outcome is not known yet.
  std::size_t пробных_чтений = 0;
  std::size_t начало_пробных = 0;  // where the outermost of them started
  // Those of them that go back to their start when they fail: while there are any, the tokens
  // from the outermost one's start are kept.
  std::size_t с_возвратом = 0;
  std::size_t начало_проб = 0;  // where the outermost of them started
  // What the tentative readings of this statement read, by position, kind and context flags.
  ЗаписиПроб пробы;
  // Expressions and types read since the parse began, those read again included: what tests
  // bound the work by.
  std::size_t прочтений = 0;
  // Set with the nesting limit's error: whatever fails after it fails with it, and no reading
  // is tried another way.
  bool предел_пройден = false;

  const Токен& текущий() const { return токены[позиция]; }

  // One level deeper; every nesting goes through here.
  void войти() {
    if (++глубина > наибольшая_глубина) наибольшая_глубина = глубина;
  }

  // The token operations are inline: the grammar calls them at every token.
  // Same kind and, for payload kinds, the same payload.
  bool проверить(const ВидТокена& вид) const { return текущий().вид == вид; }
  bool проверить(ВидТокена::Номер номер) const {
    const ВидТокена& вид = текущий().вид;
    // Payload kinds also compare their payload, as with a full kind.
    return вид.номер() == номер && (номер > ВидТокена::Идентификатор || вид == ВидТокена(номер));
  }
  bool совпасть(ВидТокена::Номер номер) {
    if (!проверить(номер)) return false;
    пропустить();
    return true;
  }
  // Consumes the current token (never past КонецФайла) and returns a copy of its kind.
  ВидТокена продвинуть() {
    ВидТокена вид = текущий().вид;
    пропустить();
    return вид;
  }
  // Consumes the current token without copying it.
  void пропустить() {
    if (текущий().вид.номер() != ВидТокена::КонецФайла && токены.есть(позиция + 1)) ++позиция;
  }
  // The token after the current one, or the final КонецФайла.
  const Токен& заглянуть_вперёд() { return токен_впереди(1); }
  // The token `сдвиг` places after the current one, or the final КонецФайла.
  const Токен& токен_впереди(std::size_t сдвиг) {
    return токены.есть(позиция + сдвиг) ? токены[позиция + сдвиг] : токены.back();
  }

  // "{контекст}: ожидалось {…}, но встретилось {…}" unless the current token is of that kind.
  Итог<Пусто, ОшибкаРазбора> ожидать(ВидТокена::Номер номер, КонтекстОжидания контекст);
  // "{контекст}: ожидалось имя, встретилось {…}" unless the current token is a name; the
  // name is copied into the arena.
  Итог<std::string_view, ОшибкаРазбора> ожидать_имя(КонтекстИмени контекст);
  // The current token's text, copied into the arena.
  std::string_view текст_токена() const { return арена.текст(текущий().вид.текст()); }
  template <class Т>
  Указатель<Т> ящик(Т узел) const {
    return арена.ящик(std::move(узел));
  }
  ОшибкаРазбора ошибка_у_текущего_токена(СообщениеПарсера сообщение) const;
  // `->` or `:`.
  bool принять_маркер_возврата();
  // At the start of a statement or item: no reading goes back before it.
  void начать_отсюда();
  // Inside a statement: gives back the tokens no reading can go back to, those before the
  // current one or before the outermost tentative reading under way.
  void отпустить_пройденное();
  // Whether `глубина` is past the nesting limit. Past it the parse ends: no reading that
  // meets it is tried another way.
  static bool за_пределом(std::size_t глубина) { return глубина > предел_вложенности; }
};

// One level of nesting for as long as it lives. Every recursive grammar routine holds one
// and gives up with the parser's ошибка_вложенности when `превышен`.
class УровеньВложенности {
 public:
  explicit УровеньВложенности(Парсер& парсер) : парсер_(парсер) { парсер_.войти(); }
  ~УровеньВложенности() { --парсер_.глубина; }
  УровеньВложенности(const УровеньВложенности&) = delete;
  УровеньВложенности& operator=(const УровеньВложенности&) = delete;

  bool превышен() const { return Парсер::за_пределом(парсер_.глубина); }

 private:
  Парсер& парсер_;
};

// One list being read, on top of the parser's stack for its element type: dropped unless
// `готово` moves it into the arena.
template <class Т>
class СборСписка {
 public:
  explicit СборСписка(Парсер& парсер)
      : стек_(парсер.черновики.стек<Т>()), арена_(парсер.арена), начало_(стек_.size()) {}
  ~СборСписка() { обрезать(); }
  СборСписка(const СборСписка&) = delete;
  СборСписка& operator=(const СборСписка&) = delete;

  void добавить(Т&& элемент) { стек_.push_back(std::move(элемент)); }
  std::size_t size() const { return стек_.size() - начало_; }
  Т& operator[](std::size_t номер) { return стек_.begin()[начало_ + номер]; }

  СписокУзлов<Т> готово() {
    if constexpr (на_своём_стеке) {
      // A long list alone on the stack is taken over rather than copied.
      if (начало_ == 0 && стек_.size() >= длинный_список) return стек_.отдать(арена_);
    }
    СписокУзлов<Т> список = арена_.список(std::span<Т>(std::to_address(стек_.begin()) + начало_, size()));
    обрезать();
    return список;
  }

 private:
  static constexpr std::size_t длинный_список = 4096;
  static constexpr bool на_своём_стеке = std::is_same_v<Т, Инструкция> || std::is_same_v<Т, УзелВыражения>;

  void обрезать() {
    if constexpr (на_своём_стеке) {
      стек_.обрезать(начало_);
    } else {
      стек_.erase(стек_.begin() + static_cast<std::ptrdiff_t>(начало_), стек_.end());
    }
  }

  std::remove_reference_t<decltype(std::declval<Парсер&>().черновики.template стек<Т>())>& стек_;
  Арена& арена_;
  std::size_t начало_;
};

// Sets a context flag of the parser for as long as it lives, then puts the previous value back.
class ВременныйФлаг {
 public:
  ВременныйФлаг(bool& флаг, bool значение) : флаг_(флаг), прежнее_(флаг) { флаг_ = значение; }
  ~ВременныйФлаг() { флаг_ = прежнее_; }
  ВременныйФлаг(const ВременныйФлаг&) = delete;
  ВременныйФлаг& operator=(const ВременныйФлаг&) = delete;

 private:
  bool& флаг_;
  bool прежнее_;
};

// Puts the parser's nesting back as it was on entry.
class ВозвратГлубины {
 public:
  explicit ВозвратГлубины(Парсер& парсер) : парсер_(парсер), прежняя_(парсер.глубина) {}
  ~ВозвратГлубины() { парсер_.глубина = прежняя_; }
  ВозвратГлубины(const ВозвратГлубины&) = delete;
  ВозвратГлубины& operator=(const ВозвратГлубины&) = delete;

 private:
  Парсер& парсер_;
  std::size_t прежняя_;
};

// One tentative reading for as long as it lives; `с_возвратом` when it goes back to its start
// if it fails.
class ПробноеЧтение {
 public:
  ПробноеЧтение(Парсер& парсер, bool с_возвратом) : парсер_(парсер), с_возвратом_(с_возвратом) {
    if (парсер_.пробных_чтений++ == 0) парсер_.начало_пробных = парсер_.позиция;
    if (с_возвратом_ && парсер_.с_возвратом++ == 0) парсер_.начало_проб = парсер_.позиция;
  }
  ~ПробноеЧтение() {
    --парсер_.пробных_чтений;
    if (с_возвратом_) --парсер_.с_возвратом;
  }
  ПробноеЧтение(const ПробноеЧтение&) = delete;
  ПробноеЧтение& operator=(const ПробноеЧтение&) = delete;

 private:
  Парсер& парсер_;
  bool с_возвратом_;
};

// What is known of the types ahead: whether they read, where they end, and how many levels
// below the current one they go. Nothing of it depends on the depth.
struct СписокТиповВпереди {
  bool читается = false;
  std::size_t конец = 0;
  std::size_t уровней = 0;
};
// For the list of types at the current `<`, from its record (read now if need be).
СписокТиповВпереди список_типов_впереди(Парсер& парсер);

// For one whole type from the current token, an array type (written with suffixes and no
// `?`) when `массив`. The parser stays where it is.
СписокТиповВпереди тип_впереди(Парсер& парсер, bool массив);

std::uint8_t ключ_пробы(const Парсер& парсер, ВидПробы вид);

// The error of a tentative reading that does not fit; it is never shown.
ОшибкаРазбора ошибка_пробы(const Парсер& парсер);

// "слишком глубокая вложенность — больше 1000 уровней, встретилось {…}" at the current token;
// sets предел_пройден.
ОшибкаРазбора ошибка_вложенности(Парсер& парсер);

// One type as written; the parser then stands on the first token after it.
Итог<СинтаксическийТип, ОшибкаРазбора> разобрать_тип(Парсер& парсер);
// `<типы>` with only commas between the types, the `<` current; the parser then stands after
// the `>`. A list built once in a statement is taken from its record.
Итог<СписокУзлов<СинтаксическийТип>, ОшибкаРазбора> разобрать_типы_в_угловых_скобках(Парсер& парсер);
// The types after `из` (the caller has consumed it), separated by `и` or `,`.
Итог<СписокУзлов<СинтаксическийТип>, ОшибкаРазбора> разобрать_аргументы_типа(Парсер& парсер);
// One expression with the full operator ladder; stops before the first token that does not
// continue it.
Итог<УзелВыражения, ОшибкаРазбора> разобрать_выражение(Парсер& парсер);
// Extends the operand with its chain of `.поле`, `.метод(…)`, `[…]`, `(…)` and `?`.
Итог<УзелВыражения, ОшибкаРазбора> разобрать_постфикс(Парсер& парсер, УзелВыражения операнд);

}  // namespace тувра
