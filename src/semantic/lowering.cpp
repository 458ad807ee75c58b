/*
 * Lowers written types to `Тип` by a post-order walk with an explicit stack. The walk records
 * every instance whose name passes its bound, and проверенный turns any record into the error
 * naming the outermost one. The public forms differ in whether a contract registry is consulted
 * and whether replaced type parameters from `типы_замен` are taken as already lowered. The
 * declaration forms keep one result per written type in caches held by the analyser. Cast names
 * are matched against the numeric keywords.
 */
#include "semantic/lowering.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "semantic/analyser.h"
#include "semantic/messages.h"
#include "support/propagate.h"

namespace тувра {

namespace {

using Синтаксис = СинтаксическийТип;

// The 14 primitive alternatives of a written type come first and in the order of `ВидТипа`.
static_assert(std::is_same_v<std::variant_alternative_t<0, Синтаксис::Вариант>, Синтаксис::Целое>);
static_assert(std::is_same_v<std::variant_alternative_t<13, Синтаксис::Вариант>, Синтаксис::Верно>);
static_assert(static_cast<int>(ВидТипа::Верно) == 13);
// собрать turns a variant index below this count straight into a `ВидТипа`, and ключевые_слова is
// indexed the same way, so both depend on these asserts.
constexpr std::size_t число_примитивов = 14;

// The parts a written type lowers, in order; an array without size and a generic type without
// arguments lower to `Неизвестен` and need none.
std::size_t число_частей(const Синтаксис& тип) {
  if (auto* обобщённый = std::get_if<Синтаксис::Обобщённый>(&тип.вид)) return обобщённый->параметры.size();
  // An array without size counts no parts, so собрать leaves its result default, the `Неизвестен`
  // the header promises.
  if (auto* массив = std::get_if<Синтаксис::Массив>(&тип.вид)) return массив->размер ? 1 : 0;
  if (auto* опциональный = std::get_if<Синтаксис::Опциональный>(&тип.вид)) return опциональный->внутренний ? 1 : 0;
  if (auto* результат = std::get_if<Синтаксис::Результат>(&тип.вид)) return результат->внутренний ? 1 : 0;
  if (auto* канал = std::get_if<Синтаксис::Канал>(&тип.вид)) return канал->внутренний ? 1 : 0;
  return 0;
}

const Синтаксис& часть(const Синтаксис& тип, std::size_t номер) {
  if (auto* обобщённый = std::get_if<Синтаксис::Обобщённый>(&тип.вид)) return обобщённый->параметры[номер];
  if (auto* массив = std::get_if<Синтаксис::Массив>(&тип.вид)) return *массив->элемент;
  if (auto* опциональный = std::get_if<Синтаксис::Опциональный>(&тип.вид)) return *опциональный->внутренний;
  if (auto* результат = std::get_if<Синтаксис::Результат>(&тип.вид)) return *результат->внутренний;
  // Only reached for a type whose число_частей is above zero, so the one kind left here is
  // `Канал`.
  return *std::get<Синтаксис::Канал>(тип.вид).внутренний;
}

// A `Список` or `Словарь` of any other arity is not special and lowers as an ordinary instance.
bool это_список(const Синтаксис::Обобщённый& тип) { return тип.имя == "Список" && тип.параметры.size() == 1; }
bool это_словарь(const Синтаксис::Обобщённый& тип) { return тип.имя == "Словарь" && тип.параметры.size() == 2; }

// Only the element of a `Список` and the key and value of a `Словарь` keep knowing contracts.
bool части_знают_контракты(const Синтаксис& тип) {
  auto* обобщённый = std::get_if<Синтаксис::Обобщённый>(&тип.вид);
  return обобщённый && (это_список(*обобщённый) || это_словарь(*обобщённый));
}

// The `Структура` of a generic type's instance. Every level of `Ящик<Список<Ящик<…>>>` escapes
// the quotes and backslashes of the name inside it once more, doubling them; a name past its
// bound is kept in обрезанные.
Тип тип_экземпляра(ТаблицаТипов& таблица, std::string_view база, std::span<const Тип> части,
                   std::vector<Тип>& обрезанные) {
  Тип тип = таблица.экземпляр(база, части);
  // The instance is still created and returned; only the record of its long name decides whether a
  // caller fails or merely flags it.
  if (тип.узел().байт_имён() > предел_имени_экземпляра) обрезанные.push_back(тип);
  return тип;
}

// The type of one written type whose parts are the last `n` entries of `готовые`, which it takes.
Тип собрать(ТаблицаТипов& т, const Синтаксис& тип, const Анализатор* контракты, std::vector<Тип>& обрезанные,
            std::vector<Тип>& готовые, std::size_t n) {
  if (тип.вид.index() < число_примитивов) return Тип(static_cast<ВидТипа>(тип.вид.index()));
  // The parts occupy the last n slots in written order; for `Словарь<текст, целое>`, части[0] is
  // `текст` and части[1] is `целое`.
  Тип* части = готовые.data() + (готовые.size() - n);
  Тип результат;
  if (auto* пользовательский = std::get_if<Синтаксис::Пользовательский>(&тип.вид)) {
    const std::string_view имя = пользовательский->имя;
    bool контракт = контракты && контракты->реестр_контрактов.содержит(имя);
    // Without an analyser, or for a name the registry lacks, a plain name is a `Структура`.
    результат = контракт ? т.контракт(имя) : т.структура(имя);
  } else if (auto* обобщённый = std::get_if<Синтаксис::Обобщённый>(&тип.вид)) {
    if (это_список(*обобщённый)) {
      результат = т.список(части[0]);
    } else if (это_словарь(*обобщённый)) {
      результат = т.словарь(части[0], части[1]);
    } else if (n > 0) {
      результат = тип_экземпляра(т, обобщённый->имя, std::span<const Тип>(части, n), обрезанные);
    }
  } else if (auto* массив = std::get_if<Синтаксис::Массив>(&тип.вид)) {
    if (массив->размер) результат = т.массив(части[0], static_cast<std::uint64_t>(*массив->размер));
  } else if (std::holds_alternative<Синтаксис::Опциональный>(тип.вид)) {
    результат = т.опциональный(части[0]);
  } else if (std::holds_alternative<Синтаксис::Результат>(тип.вид)) {
    результат = т.результат(части[0]);
  } else if (std::holds_alternative<Синтаксис::Канал>(тип.вид)) {
    результат = т.канал(части[0]);
  }
  // The consumed parts are dropped here; the caller pushes the result in their place, so each
  // finished frame leaves exactly one entry.
  готовые.resize(готовые.size() - n);
  return результат;
}

// One written type still being lowered; следующая_часть counts the parts already pushed or
// resolved.
struct Кадр {
  const Синтаксис* тип;
  bool знает_контракты;
  std::size_t следующая_часть = 0;
};

using Известные = std::unordered_map<const Синтаксис*, Тип>;

// A replaced type parameter whose type is known, unless contracts could make it another: a
// place where contract names count lowers as written while the run has contracts.
const Тип* известный(const Синтаксис& тип, bool знает_контракты, const Анализатор* анализатор,
                     const Известные* известные) {
  if (!известные || известные->empty()) return nullptr;
  // Where a contract name could count, a replacement is ignored while contracts exist, so the
  // written name is lowered and may become a `Контракт`.
  if (знает_контракты && !анализатор->реестр_контрактов.empty()) return nullptr;
  const auto место = известные->find(&тип);
  return место == известные->end() ? nullptr : &место->second;
}

// Post-order over the written type with an explicit stack: parts first, then their owner.
Тип понизить(ТаблицаТипов& т, const Синтаксис& корень, const Анализатор* анализатор, std::vector<Тип>& обрезанные,
             const Известные* известные = nullptr) {
  // The root is a contract-knowing place whenever an analyser is given.
  if (const Тип* готов = известный(корень, анализатор != nullptr, анализатор, известные)) return *готов;
  std::vector<Тип> готовые;
  // A type with no parts needs no stack.
  if (число_частей(корень) == 0) return собрать(т, корень, анализатор, обрезанные, готовые, 0);
  std::vector<Кадр> кадры{{&корень, анализатор != nullptr}};
  while (!кадры.empty()) {
    // A push below can reallocate кадры, but кадр is never used after one: the loop continues and
    // fetches back() again.
    Кадр& кадр = кадры.back();
    std::size_t частей = число_частей(*кадр.тип);
    if (кадр.следующая_часть < частей) {
      const Синтаксис& следующая = часть(*кадр.тип, кадр.следующая_часть++);
      // Contract knowledge passes down only through a knowing frame that is a `Список` or
      // `Словарь`, so `Список<Список<K>>` keeps it for K while `Ящик<K>` drops it.
      bool знает = кадр.знает_контракты && части_знают_контракты(*кадр.тип);
      if (const Тип* готов = известный(следующая, знает, анализатор, известные)) {
        готовые.push_back(*готов);
      } else {
        кадры.push_back({&следующая, знает});
      }
      continue;
    }
    // For `Список<Ящик<целое>>`: целое is lowered and pushed, then Ящик takes that one entry into
    // an instance, then Список takes the instance, leaving one entry.
    Тип тип = собрать(т, *кадр.тип, кадр.знает_контракты ? анализатор : nullptr, обрезанные, готовые, частей);
    кадры.pop_back();
    готовые.push_back(std::move(тип));
  }
  return std::move(готовые.back());
}

// The outermost of the cut instances in тип, the first in written order: the instance whose
// constructor would be refused by the same name.
const Тип& внешний_обрезанный(const Тип& тип, const std::vector<Тип>& обрезанные) {
  // Cut instances are matched by node identity with тот_же.
  const auto обрезан = [&](const Тип& часть) -> const Тип* {
    for (const Тип& т : обрезанные)
      if (т.тот_же(часть)) return &т;
    return nullptr;
  };
  // The walk starts at the outermost type, so the first recorded instance it meets is the
  // outermost one.
  std::vector<Тип> ждут{тип};
  while (!ждут.empty()) {
    const Тип часть = ждут.back();
    ждут.pop_back();
    if (const Тип* найден = обрезан(часть)) return *найден;
    const УзелТипа& узел = часть.узел();
    // The value is pushed before the inner part, so the inner part is popped and examined first.
    if (узел.второй && узел.вид == ВидТипа::Словарь) ждут.push_back(часть.значение());
    if (узел.первая()) ждут.push_back(часть.внутренний());
  }
  // When the walk reaches none of the recorded instances, the first one recorded is named.
  return обрезанные.front();
}

ИтогАнализа<Тип> проверенный(ТаблицаТипов& т, const Синтаксис& тип, const Анализатор* анализатор,
                             const Известные* известные = nullptr) {
  std::vector<Тип> обрезанные;
  // A cut name makes this a failure, never a returned type, so a partly written name cannot pass
  // as a real type.
  Тип итог = понизить(т, тип, анализатор, обрезанные, известные);
  if (обрезанные.empty()) return итог;
  return неудача(
      сообщения::слишком_длинное_имя_экземпляра(внешний_обрезанный(итог, обрезанные).имя(), предел_имени_экземпляра));
}

// Indexed by `ВидТипа`; the first twelve are the numeric kinds тип_приведения searches.
constexpr std::array<std::string_view, число_примитивов> ключевые_слова = {
    "целое",     "целое8",    "целое16", "целое32",   "целое64",   "беззнак8", "беззнак16",
    "беззнак32", "беззнак64", "дробное", "дробное32", "дробное64", "текст",    "верно",
};

}  // namespace

ИтогАнализа<Тип> тип_из_синтаксиса(ТаблицаТипов& таблица, const СинтаксическийТип& тип) {
  // No analyser: no contracts and no replacements.
  return проверенный(таблица, тип, nullptr);
}

ИтогАнализа<std::optional<Тип>> возврат_из_синтаксиса(ТаблицаТипов& таблица,
                                                      const std::optional<СинтаксическийТип>& тип) {
  if (!тип) return std::optional<Тип>();
  ТУВРА_ВЗЯТЬ(итог, проверенный(таблица, *тип, nullptr));
  return std::optional<Тип>(итог);
}

ИтогАнализа<Тип> тип_из_синтаксиса(Анализатор& анализатор, const СинтаксическийТип& тип) {
  // Replacements are taken, but no analyser is passed, so contract names stay `Структура`.
  return проверенный(анализатор.типы, тип, nullptr, &анализатор.типы_замен);
}

ИтогАнализа<Тип> разрешить_тип(Анализатор& анализатор, const СинтаксическийТип& тип) {
  // Both contracts and replacements.
  return проверенный(анализатор.типы, тип, &анализатор, &анализатор.типы_замен);
}

ИтогАнализа<Тип> тип_объявления(Анализатор& анализатор, const СинтаксическийТип& тип) {
  auto& кеш = анализатор.типы_объявлений;
  // Keyed by the address of the written type, which stays valid because declarations outlive the
  // run.
  if (const auto место = кеш.find(&тип); место != кеш.end()) return место->second;
  // This lowering sees neither contracts nor replacements, so one result per written type holds
  // for the whole run.
  ТУВРА_ВЗЯТЬ(итог, тип_из_синтаксиса(анализатор.типы, тип));
  // Only a successful lowering reaches this line, so a failing type is lowered again at each
  // consultation.
  кеш.emplace(&тип, итог);
  return итог;
}

ИтогАнализа<std::optional<Тип>> возврат_объявления(Анализатор& анализатор,
                                                   const std::optional<СинтаксическийТип>& тип) {
  if (!тип) return std::optional<Тип>();
  ТУВРА_ВЗЯТЬ(итог, тип_объявления(анализатор, *тип));
  return std::optional<Тип>(итог);
}

ИтогАнализа<Тип> разрешённый_тип_объявления(Анализатор& анализатор, const СинтаксическийТип& тип) {
  // A separate cache, since the contract-aware result of the same written type can differ.
  auto& кеш = анализатор.разрешённые_типы_объявлений;
  if (const auto место = кеш.find(&тип); место != кеш.end()) return место->second;
  ТУВРА_ВЗЯТЬ(итог, разрешить_тип(анализатор, тип));
  кеш.emplace(&тип, итог);
  return итог;
}

Тип тип_аргумента_экземпляра(ТаблицаТипов& таблица, const СинтаксическийТип& тип, bool& имя_обрезано) {
  std::vector<Тип> обрезанные;
  // A cut name does not fail here; the flag lets the caller refuse by the name it asked for.
  Тип итог = понизить(таблица, тип, nullptr, обрезанные);
  if (!обрезанные.empty()) имя_обрезано = true;
  return итог;
}

Тип тип_аргумента_экземпляра(Анализатор& анализатор, const СинтаксическийТип& тип, bool& имя_обрезано) {
  std::vector<Тип> обрезанные;
  Тип итог = понизить(анализатор.типы, тип, nullptr, обрезанные, &анализатор.типы_замен);
  if (!обрезанные.empty()) имя_обрезано = true;
  return итог;
}

void ключевое_слово_типа(const Тип& тип, std::string& куда, std::size_t предел) {
  выписать_ключевое_слово(тип, куда, предел);
}

void ключевое_слово_типа(const Тип& тип, std::string& куда) {
  ключевое_слово_типа(тип, куда, std::numeric_limits<std::size_t>::max());
}

std::string ключевое_слово_типа(const Тип& тип) {
  std::string слово;
  ключевое_слово_типа(тип, слово);
  return слово;
}

std::optional<Тип> тип_приведения(std::string_view имя) {
  // The first 12 keywords are exactly the numeric ones.
  for (std::size_t номер = 0; номер <= static_cast<std::size_t>(ВидТипа::Дробное64); ++номер) {
    if (ключевые_слова[номер] == имя) return Тип(static_cast<ВидТипа>(номер));
  }
  return std::nullopt;
}

}  // namespace тувра
