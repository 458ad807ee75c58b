// Whatever reads the tokens inside a pair of brackets, an expression (in parentheses, as
// arguments, an index, an array's elements) or a type's array suffix, reads them one level
// deeper than the bracket and checks that level; so a reading that takes every token between
// two brackets goes as deep as they nest, whichever way it reads them. A run of prefix
// operators right after an opening bracket or a comma, where an operand must start, adds a
// level for each operator before the operand's first token. A reading can take the tokens
// only when their brackets pair up, never takes `;`, `=`, braces, `конец` or the end of the
// text, and never puts side by side two tokens of which the first wants an operand after it and
// the second ends a list or an element of one, two operands with no operator between them, or a
// closing bracket and what neither an expression nor a type goes on with.
#include "parser/brackets.h"

#include <algorithm>
#include <vector>

namespace тувра {
namespace {

using Номер = ВидТокена::Номер;

constexpr std::uint8_t ключ_скобок = static_cast<std::uint8_t>(ВидПробы::Скобки) << 2;
constexpr std::size_t короткие = 32;
// A look ahead keeps every token it passes in memory until the parser passes it too.
constexpr std::size_t дальше_не_смотреть = std::size_t{1} << 16;

bool префикс(Номер номер) { return номер == Номер::Минус || номер == Номер::Не || номер == Номер::БитНе; }
bool открывающая_скобка(Номер номер) { return номер == Номер::ОткрКруглая || номер == Номер::ОткрКвадратная; }
bool закрывающая_скобка(Номер номер) { return номер == Номер::ЗакрКруглая || номер == Номер::ЗакрКвадратная; }
bool вне_выражений(Номер номер) {
  return номер == Номер::ТочкаЗапятой || номер == Номер::Равно || номер == Номер::ОткрФигурная ||
         номер == Номер::ЗакрФигурная || номер == Номер::Конец || номер == Номер::КонецФайла;
}
// Tokens after which an operand or a name must come, in an expression and in a type alike:
// prefix and binary operators but `>`, which closes a list of types, `.` and `,`.
bool ждёт_операнда(Номер номер) {
  switch (номер) {
    case Номер::Плюс:
    case Номер::Минус:
    case Номер::Звёздочка:
    case Номер::Слэш:
    case Номер::Процент:
    case Номер::РавноРавно:
    case Номер::НеРавно:
    case Номер::Меньше:
    case Номер::МеньшеРавно:
    case Номер::БольшеРавно:
    case Номер::И:
    case Номер::Или:
    case Номер::Не:
    case Номер::БитИ:
    case Номер::БитИли:
    case Номер::БитИскл:
    case Номер::БитНе:
    case Номер::Точка:
    case Номер::Запятая: return true;
    default: return false;
  }
}
// A literal, a name or `это`: what neither an expression nor a type puts right after another.
bool операнд(Номер номер) { return номер <= Номер::Идентификатор || номер == Номер::Это; }
// What may follow a closing bracket: a binary operator (`не` starts `не>` and `не<`), a
// postfix (`.`, `?`, brackets), `,` or `>` that go on with a list, or another closing bracket.
bool после_закрывающей(Номер номер) {
  return ждёт_операнда(номер) || номер == Номер::Больше || номер == Номер::Вопрос || открывающая_скобка(номер) ||
         закрывающая_скобка(номер);
}
// Whether no reading puts `второй` right after `первый`. An opening bracket may close at once
// (an empty list), but no element starts with a comma.
bool не_рядом(Номер первый, Номер второй) {
  if (второй == Номер::Запятая && открывающая_скобка(первый)) return true;
  if (второй == Номер::Запятая || закрывающая_скобка(второй)) return ждёт_операнда(первый);
  if (закрывающая_скобка(первый)) return !после_закрывающей(второй);
  return операнд(первый) && операнд(второй);
}

// How a record at brackets tells what is known of them: `успех` once they are closed, with
// the closing bracket at `конец`; `нужно` the levels, a lower bound until closed; `срыв` 1
// when no reading takes them.
НужноВСкобках из_записи(const ЗаписьПробы& запись) {
  if (запись.срыв == 1) return {true, -1};
  return {false, запись.нужно};
}

class Просмотр {
 public:
  // The frames' stack is the parser's, kept between looks so that a look takes no allocation.
  explicit Просмотр(Парсер& парсер) : парсер_(парсер), рамки_(парсер.черновики.стек<Рамка>()) { рамки_.clear(); }

  НужноВСкобках пройти(std::size_t открывающая) {
    рамки_.push_back(Рамка{открывающая, 0, -1, true, парсер_.токены[открывающая].вид.номер() == Номер::ОткрКруглая});
    std::size_t позиция = открывающая + 1;
    for (std::size_t шагов = 0; шагов < дальше_не_смотреть; ++шагов, ++позиция) {
      if (!парсер_.токены.есть(позиция)) return невозможно();
      const Номер номер = парсер_.токены[позиция].вид.номер();
      if (вне_выражений(номер) || не_рядом(последний_, номер)) return невозможно();
      последний_ = номер;
      if (префикс(номер) && начало_операнда_) {
        ++серия_;
        отметить(рамки_.back().основа + static_cast<std::int64_t>(серия_));
        continue;
      }
      const std::int64_t уровень = рамки_.back().основа + static_cast<std::int64_t>(начало_операнда_ ? серия_ : 0);
      серия_ = 0;
      начало_операнда_ = номер == Номер::Запятая;
      отметить(уровень);
      if (открывающая_скобка(номер)) {
        if (!открыть(позиция, уровень)) return невозможно();
      } else if (закрывающая_скобка(номер)) {
        if (рамки_.back().круглая != (номер == Номер::ЗакрКруглая)) return невозможно();
        if (рамки_.size() == 1) return закрыть(позиция);
        закрыть(позиция);
      }
      предыдущий_ = номер;
    }
    return остановиться();
  }

 private:
  using Рамка = РамкаСкобок;

  // Takes the level of a token into the innermost brackets.
  void отметить(std::int64_t уровень) {
    Рамка& рамка = рамки_.back();
    рамка.наибольший = std::max(рамка.наибольший, уровень);
  }

  // The brackets at `позиция`, whose token is on `уровень`: stepped over when they are known,
  // else looked into. False when no reading takes them.
  bool открыть(std::size_t& позиция, std::int64_t уровень) {
    if (const std::uint32_t номер = парсер_.пробы.найти(позиция, ключ_скобок)) {
      const ЗаписьПробы& запись = парсер_.пробы[номер];
      if (запись.срыв == 1) return false;
      if (запись.успех) {
        if (запись.нужно >= 0) отметить(уровень + 1 + запись.нужно);
        позиция = запись.конец;
        последний_ = парсер_.токены[позиция].вид.номер();
        return true;
      }
    }
    // Only brackets after `>` are asked about again: the arguments of a call with type arguments.
    const bool записать = предыдущий_ == Номер::Больше;
    рамки_.push_back(
        Рамка{позиция, уровень + 1, уровень, записать, парсер_.токены[позиция].вид.номер() == Номер::ОткрКруглая});
    начало_операнда_ = true;
    return true;
  }

  НужноВСкобках закрыть(std::size_t позиция) {
    const Рамка рамка = рамки_.back();
    записать(рамка, true, позиция);
    рамки_.pop_back();
    if (!рамки_.empty()) рамки_.back().наибольший = std::max(рамки_.back().наибольший, рамка.наибольший);
    return {false, рамка.наибольший - рамка.основа};
  }

  void записать(const Рамка& рамка, bool закрыты, std::size_t конец) {
    // Short brackets are looked into again rather than recorded.
    if (!рамка.записать || (закрыты && конец - рамка.позиция < короткие)) return;
    const std::uint32_t номер = парсер_.пробы.завести(рамка.позиция, ключ_скобок);
    if (номер == 0) return;
    ЗаписьПробы& запись = парсер_.пробы[номер];
    запись.успех = закрыты;
    запись.конец = static_cast<std::uint32_t>(конец);
    запись.нужно = static_cast<std::int32_t>(рамка.наибольший - рамка.основа);
    запись.срыв = 0;
  }

  // Stops before the closing bracket: what was seen is a lower bound for every bracket open.
  НужноВСкобках остановиться() {
    for (std::size_t и = рамки_.size(); и-- > 1;) {
      рамки_[и - 1].наибольший = std::max(рамки_[и - 1].наибольший, рамки_[и].наибольший);
    }
    for (const Рамка& рамка : рамки_) записать(рамка, false, 0);
    return {false, рамки_.front().наибольший};
  }

  // What stops the look stands inside every bracket still open.
  НужноВСкобках невозможно() {
    for (const Рамка& рамка : рамки_) {
      if (!рамка.записать) continue;
      if (const std::uint32_t номер = парсер_.пробы.завести(рамка.позиция, ключ_скобок)) {
        парсер_.пробы[номер].успех = false;
        парсер_.пробы[номер].срыв = 1;
      }
    }
    return {true, -1};
  }

  Парсер& парсер_;
  std::vector<Рамка>& рамки_;
  std::size_t серия_ = 0;  // prefix operators since the operand's start
  bool начало_операнда_ = true;
  Номер предыдущий_ = Номер::ОткрКруглая;
  Номер последний_ = Номер::ОткрКруглая;  // the token passed last, stepped-over brackets' closing one
};

}  // namespace

std::size_t после_скобок(Парсер& парсер, std::size_t открывающая) {
  if (const std::uint32_t номер = парсер.пробы.найти(открывающая, ключ_скобок)) {
    if (парсер.пробы[номер].успех) return парсер.пробы[номер].конец + std::size_t{1};
  }
  // Long brackets a look closed are recorded; short ones, a look that stopped at the limit
  // included, are found by counting.
  std::size_t открыто = 0;
  for (std::size_t позиция = открывающая; позиция <= открывающая + короткие && парсер.токены.есть(позиция); ++позиция) {
    const Номер номер = парсер.токены[позиция].вид.номер();
    if (вне_выражений(номер)) break;
    if (открывающая_скобка(номер)) ++открыто;
    if (закрывающая_скобка(номер) && --открыто == 0) return позиция + 1;
  }
  return ПроверкиГлубины::везде;
}

НужноВСкобках нужно_в_скобках(Парсер& парсер, std::size_t открывающая) {
  if (const std::uint32_t номер = парсер.пробы.найти(открывающая, ключ_скобок)) return из_записи(парсер.пробы[номер]);
  return Просмотр(парсер).пройти(открывающая);
}

}  // namespace тувра
