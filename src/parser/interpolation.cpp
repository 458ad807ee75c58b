#include "parser/interpolation.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lexer/char_class.h"
#include "lexer/lexer.h"
#include "lexer/utf8.h"

namespace тувра {
namespace {

using Узел = УзелВыражения;

// The parts found so far and the plain bytes not yet stored as a part. The parts grow in a
// buffer the arena takes over whole: a long text's parts are never held twice.
class Части {
 public:
  Части(Арена& арена, std::size_t наибольшее_число) : арена_(арена) { части_.задать_предел(наибольшее_число); }

  void дописать(char байт) { буфер_.push_back(байт); }
  void выражение(Узел узел) {
    сбросить();
    части_.push_back(ЧастьИнтерполяции::Выражение{арена_.ящик(std::move(узел))});
  }
  // A single plain part is a plain literal again.
  Узел в_узел() && {
    сбросить();
    if (части_.size() == 1) {
      if (auto* текст = std::get_if<ЧастьИнтерполяции::Текст>(&части_.begin()->вид)) {
        return Узел::ТекстЛит{текст->текст};
      }
    }
    // A short list is packed among the other nodes; a long one's buffer joins the arena as it is.
    if (части_.size() <= короткий_список) {
      return Узел::ИнтерполированныйТекст{арена_.список(std::span<ЧастьИнтерполяции>(части_.begin(), части_.size()))};
    }
    return Узел::ИнтерполированныйТекст{части_.отдать(арена_)};
  }

 private:
  void сбросить() {
    if (буфер_.empty()) return;
    части_.push_back(ЧастьИнтерполяции::Текст{арена_.текст(буфер_)});
    буфер_.clear();
  }

  static constexpr std::size_t короткий_список = 64;

  Арена& арена_;
  СтекСписков<ЧастьИнтерполяции> части_;
  std::string буфер_;
};

// Byte index one past the last name character from `начало`, or `начало` when no name starts
// there.
std::size_t конец_имени(std::string_view текст, std::size_t начало) {
  if (начало >= текст.size()) return начало;
  СимволUtf8 символ = прочитать_символ(текст, начало);
  if (!классы::начало_слова(символ.символ)) return начало;
  std::size_t конец = начало + символ.байт;
  while (конец < текст.size()) {
    символ = прочитать_символ(текст, конец);
    if (!классы::продолжение_слова(символ.символ)) break;
    конец += символ.байт;
  }
  return конец;
}

// Index of the `}` that closes the `{` just before `начало`, or none.
std::optional<std::size_t> закрывающая_фигурная(std::string_view текст, std::size_t начало) {
  std::size_t глубина = 1;
  for (std::size_t к = начало; к < текст.size(); ++к) {
    if (текст[к] == '{') {
      ++глубина;
    } else if (текст[к] == '}' && --глубина == 0) {
      return к;
    }
  }
  return std::nullopt;
}

constexpr std::uint32_t нет_пары = static_cast<std::uint32_t>(-1);

// For every `(` the index of the `)` that brings the count back to zero, or нет_пары; the
// lexer keeps texts below 4 GiB.
std::vector<std::uint32_t> пары_круглых_скобок(std::string_view текст) {
  std::vector<std::uint32_t> пары(текст.size(), нет_пары);
  std::vector<std::uint32_t> открытые;
  for (std::size_t к = 0; к < текст.size(); ++к) {
    if (текст[к] == '(') {
      открытые.push_back(static_cast<std::uint32_t>(к));
    } else if (текст[к] == ')' && !открытые.empty()) {
      пары[открытые.back()] = static_cast<std::uint32_t>(к);
      открытые.pop_back();
    }
  }
  return пары;
}

// The embedded expression's own parse, its depth going on from `глубина`. `внешний`, when
// given, learns how deep it went and whether it met the nesting limit.
Итог<Узел, СообщениеПарсера> прочитать_встроенное(std::string_view внутренний_текст, Арена& арена, std::size_t глубина,
                                                  Парсер* внешний = nullptr) {
  Лексер лексер = новый_лексер(внутренний_текст);
  auto токены = разбить_на_токены(лексер);
  if (!токены) {
    return Неудача{сообщения_парсера::ошибка_в_интерполяции(внутренний_текст, токены.error().сообщение_ошибки)};
  }
  Парсер парсер(std::move(*токены), арена);
  парсер.глубина = глубина;
  парсер.наибольшая_глубина = глубина;
  auto выражение = разобрать_выражение(парсер);
  if (внешний != nullptr) {
    внешний->наибольшая_глубина = std::max(внешний->наибольшая_глубина, парсер.наибольшая_глубина);
    внешний->предел_пройден = внешний->предел_пройден || парсер.предел_пройден;
  }
  if (!выражение) {
    return Неудача{сообщения_парсера::ошибка_в_интерполяции(внутренний_текст, выражение.error().сообщение_ошибки)};
  }
  if (!парсер.проверить(ВидТокена::КонецФайла)) {
    return Неудача{сообщения_парсера::лишнее_в_интерполяции(внутренний_текст)};
  }
  return std::move(*выражение);
}

class Сканер {
 public:
  // The scan goes byte by byte: every character it looks for is ASCII, and no byte of a longer
  // character is one. A part takes one byte at least.
  Сканер(std::string_view текст, Арена& арена, std::size_t глубина, Парсер* внешний)
      : текст_(текст), арена_(арена), глубина_(глубина), внешний_(внешний), части_(арена, текст.size()) {}

  // Everything but the position of an error, which the caller adds.
  Итог<Узел, СообщениеПарсера> пройти() && {
    while (и_ < текст_.size()) {
      const char символ = текст_[и_];
      const bool последний = и_ + 1 == текст_.size();
      std::optional<СообщениеПарсера> ошибка;
      if (символ == '$' && !последний) {
        ошибка = после_доллара();
      } else if (символ == '%' && !последний) {
        ошибка = после_процента();
      } else {
        простой();
      }
      if (ошибка) return Неудача{std::move(*ошибка)};
    }
    return std::move(части_).в_узел();
  }

 private:
  void простой() { части_.дописать(текст_[и_++]); }

  std::optional<СообщениеПарсера> встроить(std::size_t начало, std::size_t конец) {
    auto выражение = прочитать_встроенное(текст_.substr(начало, конец - начало), арена_, глубина_, внешний_);
    if (!выражение) return std::move(выражение).error();
    части_.выражение(std::move(*выражение));
    return std::nullopt;
  }

  std::optional<СообщениеПарсера> после_доллара() {
    if (текст_[и_ + 1] == '{') {
      const std::size_t начало = и_ + 2;
      const auto конец = закрывающая_фигурная(текст_, начало);
      if (!конец) {
        return сообщения_парсера::незакрытая_интерполяция(текст_);
      }
      и_ = *конец + 1;
      return встроить(начало, *конец);
    }
    const std::size_t конец = конец_имени(текст_, и_ + 1);
    if (конец == и_ + 1) {
      простой();
      return std::nullopt;
    }
    части_.выражение(имя_как_выражение(и_ + 1, конец));
    и_ = конец;
    return std::nullopt;
  }

  // Matched once for the whole text: an unclosed `%(` leaves its `(` to the scan, so walking
  // to the end for each one would take time quadratic in the text.
  std::uint32_t закрывающая_круглая(std::size_t открывающая) {
    if (пары_круглых_.empty()) пары_круглых_ = пары_круглых_скобок(текст_);
    return пары_круглых_[открывающая];
  }

  Узел имя_как_выражение(std::size_t начало, std::size_t конец) {
    return Узел::Идентификатор{арена_.текст(текст_.substr(начало, конец - начало))};
  }

  std::optional<СообщениеПарсера> после_процента() {
    const char следующий = текст_[и_ + 1];
    if (следующий == '(') {
      const std::uint32_t конец = закрывающая_круглая(и_ + 1);
      if (конец != нет_пары && конец + 1 < текст_.size() && текст_[конец + 1] == '%') {
        const std::size_t начало = и_ + 2;
        и_ = конец + 2;
        return встроить(начало, конец);
      }
    } else if (следующий == '%') {
      части_.дописать('%');
      и_ += 2;
      return std::nullopt;
    } else {
      const std::size_t конец = конец_имени(текст_, и_ + 1);
      if (конец > и_ + 1 && конец < текст_.size() && текст_[конец] == '%') {
        части_.выражение(имя_как_выражение(и_ + 1, конец));
        и_ = конец + 1;
        return std::nullopt;
      }
    }
    простой();
    return std::nullopt;
  }

  std::string_view текст_;
  Арена& арена_;
  std::size_t глубина_;
  Парсер* внешний_;
  std::vector<std::uint32_t> пары_круглых_;
  std::size_t и_ = 0;
  Части части_;
};

}  // namespace

Итог<УзелВыражения, СообщениеПарсера> разобрать_интерполяцию(std::string_view внутренний_текст, Арена& арена,
                                                             std::size_t глубина) {
  return прочитать_встроенное(внутренний_текст, арена, глубина);
}

Итог<УзелВыражения, ОшибкаРазбора> разобрать_текстовый_литерал(std::string_view текст, Парсер& парсер) {
  if (текст.find_first_of("$%") == std::string_view::npos) return Узел(Узел::ТекстЛит{парсер.арена.текст(текст)});
  // The scan counts as one level: its inner parsers start below the literal.
  auto итог = Сканер(текст, парсер.арена, парсер.глубина + 1, &парсер).пройти();
  if (!итог) return Неудача{парсер.ошибка_у_текущего_токена(std::move(итог).error())};
  return std::move(*итог);
}

}  // namespace тувра
