// The semantic type of a value, `Тип`, with its value semantics, renderings and classes.
//
// Types are immutable and uniqued in the table of one analysis, so a `Тип` is a handle: it
// behaves as a value that owns its parts, but a copy copies one pointer and equality is
// identity. Array suffixes may run to any depth (`целое[1][1]…`), so every walk over the parts
// (rendering, the structural comparison of types of two tables) is iterative.
//
// The name of a generic struct instance is held as its base name and its type arguments, never
// as text: `Я<Я<…<целое>…>>` names each level by the whole level below it, so the texts of a
// deep type would grow with the square of its depth. Struct types are still one node per
// name text (a name a program writes finds the instance of that name), found by a keyed
// fingerprint of the text that is computed from the parts' fingerprints.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "support/keyed_hash.h"

namespace тувра {

// The 23 variants in their fixed order; the number is the one hashing feeds and the classes use.
enum class ВидТипа : std::uint8_t {
  Целое,
  Целое8,
  Целое16,
  Целое32,
  Целое64,
  Беззнак8,
  Беззнак16,
  Беззнак32,
  Беззнак64,
  Дробное,
  Дробное32,
  Дробное64,
  Текст,
  Верно,
  Структура,     // имя: the struct's name, also of a generic struct instance
  Массив,        // элемент, размер
  Результат,     // внутренний
  Список,        // внутренний (the element)
  Словарь,       // ключ, значение
  Канал,         // внутренний (the element)
  Контракт,      // имя: the contract's name
  Опциональный,  // внутренний
  Неизвестен,
};

inline constexpr std::size_t число_видов_типа = 23;

// The longest instance name: a longer one is refused. The table knows a name's text, at any
// depth of escaping, only up to this length.
inline constexpr std::size_t предел_имени_экземпляра = 100000;

namespace детали_типа {
struct СведенияТекста;
}

// One immutable node of a type. Parts are canonical nodes of the same table, so two nodes of
// one table are the same type exactly when they are the same node.
struct УзелТипа {
  ВидТипа вид = ВидТипа::Неизвестен;
  // An instance's struct name: the number of its type arguments, else 0. They are
  // no parts of the type itself.
  std::uint32_t аргументов = 0;
  // Every variant but `Структура`: the nodes and name bytes of the type written out as a tree
  // (a shared part counts at every use), capped at the largest uint32: past every bound that
  // reads them. Read through частей() and байт_имён(), which know a struct's.
  // A struct keeps its name's record (детали_типа::СведенияТекста) in the node, as a deep
  // generic type has a struct per level: these two hold its counts, the first part's slot its
  // fingerprint and the text's slot its fingerprints at deeper escapings.
  std::uint32_t счёт_частей = 1;
  std::uint32_t счёт_байт = 0;
  // A plain name, or the base name of an instance's name: where its view lies, as the name is
  // a rare part and a view twice a pointer. Null: none.
  const std::string_view* место_имени = nullptr;
  union {
    // Not a struct's, which has no parts: read through первая() where the variant is not known.
    const УзелТипа* первый = nullptr;
    std::uint64_t отпечаток_имени;
  };
  // No variant has both: one slot. Read through вторая() where the variant is not known.
  union {
    // `Словарь`: the value; an instance's struct name of one type argument: that argument.
    const УзелТипа* второй = nullptr;
    // `Массив`: the element count.
    std::uint64_t размер;
    // An instance's struct name of more type arguments: they.
    const УзелТипа* const* аргументы;
  };
  // The key the table hashes with: also tells the table's nodes from those of others. Null for
  // the constant nodes.
  const КлючХеша* ключ = nullptr;
  std::size_t хеш = 0;
  union {
    // `Контракт` and the variants with parts: the length and fingerprints of the name or of the
    // rendering, made when first asked.
    mutable const детали_типа::СведенияТекста* текст = nullptr;
    // `Структура`: its name's fingerprints at depths 1, 2, …, if it has any.
    const std::vector<std::uint64_t>* глубже_имени;
  };

  std::string_view имя() const { return место_имени ? *место_имени : std::string_view(); }
  // The first part, if any.
  const УзелТипа* первая() const { return вид == ВидТипа::Структура ? nullptr : первый; }
  // The second part, if any.
  const УзелТипа* вторая() const { return вид == ВидТипа::Массив || аргументов > 1 ? nullptr : второй; }
  // An instance's struct name: its type argument i, of аргументов.
  const УзелТипа* аргумент(std::uint32_t i) const { return аргументов == 1 ? второй : аргументы[i]; }
  std::uint64_t число_элементов() const { return вид == ВидТипа::Массив ? размер : 0; }
  std::uint32_t частей() const { return вид == ВидТипа::Структура ? 1 : счёт_частей; }
  std::uint32_t байт_имён() const {
    constexpr std::uint32_t сверх = std::numeric_limits<std::uint32_t>::max();
    if (вид != ВидТипа::Структура) return счёт_байт;
    if (аргументов == 0) return static_cast<std::uint32_t>(std::min<std::size_t>(имя().size(), сверх));
    // An instance's: its name's length at depth 0, counted no further than just past the bound.
    const std::uint64_t длина =
        счёт_частей == сверх ? std::numeric_limits<std::uint64_t>::max() : std::uint64_t{счёт_частей} + счёт_байт;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(длина, предел_имени_экземпляра + 1));
  }
};

namespace детали_типа {

constexpr std::array<УзелТипа, число_видов_типа> постоянные_узлы() {
  std::array<УзелТипа, число_видов_типа> узлы{};
  for (std::size_t номер = 0; номер < число_видов_типа; ++номер) {
    узлы[номер].вид = static_cast<ВидТипа>(номер);
    // Fixed, and only 23 of them: a table node's hash, keyed, meets one by chance alone.
    узлы[номер].хеш = static_cast<std::size_t>(0x9e3779b97f4a7c15ULL * (номер + 1));
  }
  return узлы;
}

// The payload-free variants, shared by every table: immutable, so nothing can tell them apart
// from nodes of a table.
inline constexpr std::array<УзелТипа, число_видов_типа> постоянные = постоянные_узлы();

}  // namespace детали_типа

// A handle to a node of a ТаблицаТипов or to a constant node: copy, equality and hash are O(1).
// A type lives as long as the table that made it.
class Тип {
 public:
  // `Неизвестен`.
  constexpr Тип() noexcept : значение_(номер_неизвестен) {}
  // A variant without payload (`Целое` … `Верно`, `Неизвестен`); needs no table.
  explicit Тип(ВидТипа вид);

  Тип(const Тип&) = default;
  Тип& operator=(const Тип&) = default;
  // The source is left `Неизвестен`. Out of line: inlined, GCC 12 takes the constant left
  // behind for a pointer that a result's error alternative might free.
  Тип(Тип&& другой) noexcept;
  Тип& operator=(Тип&& другой) noexcept;

  ВидТипа вид() const { return узел().вид; }
  bool это(ВидТипа вид) const { return узел().вид == вид; }
  // `Структура` and `Контракт`: the name; empty for every other variant. An instance's name
  // is written out, cut just past предел_имени_экземпляра.
  class Имя;
  Имя имя() const;
  // `Массив`: the element count; 0 for every other variant.
  std::uint64_t размер() const { return узел().число_элементов(); }
  // The one inner type of `Массив`, `Результат`, `Список`, `Канал`, `Опциональный`, and the key
  // of `Словарь`. Only for those variants.
  Тип внутренний() const { return Тип(узел().первый); }
  Тип элемент() const { return Тип(узел().первый); }
  Тип ключ() const { return Тип(узел().первый); }
  // `Словарь`: the value type. Only for that variant.
  Тип значение() const { return Тип(узел().второй); }

  std::size_t хеш() const { return узел().хеш; }
  const УзелТипа& узел() const {
    return значение_ < число_видов_типа ? детали_типа::постоянные[значение_]
                                        : *reinterpret_cast<const УзелТипа*>(значение_);
  }
  // The same node: for types of one table, the same type.
  bool тот_же(const Тип& другой) const { return значение_ == другой.значение_; }

 private:
  friend class ТаблицаТипов;
  static constexpr std::uintptr_t номер_неизвестен = static_cast<std::uintptr_t>(ВидТипа::Неизвестен);
  explicit Тип(const УзелТипа* узел);

  // The variant number of a constant node, else the address of a table's node.
  std::uintptr_t значение_;
};

// A type's name: a view of a plain name, or an instance's name written out.
class Тип::Имя {
 public:
  explicit Имя(std::string_view простое) : простое_(простое) {}
  explicit Имя(std::string выписанное) : выписанное_(std::move(выписанное)), выписано_(true) {}
  std::string_view вид() const { return выписано_ ? std::string_view(выписанное_) : простое_; }
  operator std::string_view() const { return вид(); }
  std::size_t size() const { return вид().size(); }
  bool starts_with(std::string_view начало) const { return вид().starts_with(начало); }
  friend bool operator==(const Имя& а, std::string_view б) { return а.вид() == б; }

 private:
  std::string_view простое_;
  std::string выписанное_;
  bool выписано_ = false;
};

// The nodes of one analysis: one node per distinct type. Parts given to it must come from the
// same table or be constants. Nodes are found by a keyed hash, so no document can choose types
// that share a bucket.
class ТаблицаТипов {
 public:
  // With a key of its own.
  ТаблицаТипов();
  explicit ТаблицаТипов(const КлючХеша& ключ);
  ТаблицаТипов(const ТаблицаТипов&) = delete;
  ТаблицаТипов& operator=(const ТаблицаТипов&) = delete;
  // Moving keeps every node where it is, so the handles stay valid.
  ТаблицаТипов(ТаблицаТипов&&) noexcept;
  ТаблицаТипов& operator=(ТаблицаТипов&&) noexcept;
  ~ТаблицаТипов();

  Тип структура(std::string_view имя);
  // The struct of that name text when the table has made it (as a plain name or an
  // instance's); makes none.
  std::optional<Тип> найти_структуру(std::string_view имя) const;
  // The struct of the instance of база with these type arguments: its name is
  // "{база}__{keyword}_{keyword}…", the same struct as a plain name of that text.
  Тип экземпляр(std::string_view база, std::span<const Тип> аргументы);
  Тип контракт(std::string_view имя);
  Тип массив(Тип элемент, std::uint64_t размер);
  Тип результат(Тип значение);
  Тип список(Тип элемент);
  Тип словарь(Тип ключ, Тип значение);
  Тип канал(Тип элемент);
  Тип опциональный(Тип внутренний);

  // Distinct types with a payload made so far.
  std::size_t size() const { return узлы_.size(); }
  // The bytes its nodes take, with their texts' records, fingerprints, arguments and names and
  // the index: what its types cost, without the allocator's own overhead.
  std::size_t байт_узлов() const;
  // Tables of one key give equal types equal hashes.
  const КлючХеша& ключ() const { return *ключ_; }

  // The fingerprints' arithmetic, shared by the tables of one key (types.cpp).
  struct Отпечатки;

 private:
  // The nodes by their keyed hashes: open addressing, a node's number (from 1) per place, as a
  // deep type has a node per level.
  class Индекс {
   public:
    const УзелТипа* найти(const УзелТипа& образец, const std::deque<УзелТипа>& узлы) const;
    // The last node of узлы, which найти did not find.
    void добавить(const std::deque<УзелТипа>& узлы);

   private:
    void поставить(std::uint32_t номер, std::size_t хеш);
    friend class ТаблицаТипов;

    std::vector<std::uint32_t> места_;
    std::size_t занято_ = 0;
  };

  Тип найти_или_добавить(УзелТипа образец);
  Тип найти_или_добавить_структуру(УзелТипа образец, std::vector<std::uint64_t> глубже);
  // A struct's node with its text's counts and fingerprints (in глубже past depth 0), as
  // структура makes it, its hash set; not yet in the table.
  УзелТипа образец_структуры(const std::string_view& имя, std::vector<std::uint64_t>& глубже) const;
  void хешировать_структуру(УзелТипа& образец) const;
  // Makes the text's record of the node and, first, of every part of it that has none yet.
  void приготовить_сведения(const УзелТипа& узел);
  детали_типа::СведенияТекста сведения_из_частей(const УзелТипа& узел, std::vector<std::uint64_t>& глубже) const;
  const детали_типа::СведенияТекста* закрепить(детали_типа::СведенияТекста сведения, std::vector<std::uint64_t> глубже);
  const УзелТипа* const* сохранить_аргументы(std::span<const УзелТипа* const> аргументы);
  const std::string_view* сохранить_базу(std::string_view база);

  // On the heap, so that nodes keep pointing at it when the table moves.
  std::unique_ptr<const КлючХеша> ключ_;
  std::unique_ptr<const Отпечатки> отпечатки_;
  std::deque<УзелТипа> узлы_;
  std::deque<std::string> имена_;
  // The views nodes point at: of имена_, or the base names' in базы_.
  std::deque<std::string_view> виды_имён_;
  // Plain names without the instance separator "__", which no instance's name lacks: a name
  // looked up is found here without its fingerprint.
  std::unordered_map<std::string_view, const УзелТипа*, ХешИмени, std::equal_to<>> простые_;
  // Each node's type arguments lie together in one block.
  std::vector<std::unique_ptr<const УзелТипа*[]>> блоки_аргументов_;
  std::size_t занято_в_блоке_ = 0;
  std::size_t размер_блока_ = 0;
  std::size_t мест_в_блоках_ = 0;
  // The base names of instances, each kept once.
  std::unordered_set<std::string_view, ХешИмени, std::equal_to<>> базы_;
  // The texts' records of the variants other than `Структура`.
  std::deque<детали_типа::СведенияТекста> сведения_;
  // Instances asked for lately, by a keyed hash of their base and arguments: the same generic
  // type lowered again is found without its name's fingerprint. Fixed in size.
  std::vector<const УзелТипа*> недавние_экземпляры_;
  std::deque<std::vector<std::uint64_t>> отпечатки_глубже_;
  Индекс индекс_;
};

// Same variant and equal payloads all the way down; no conversions (`Целое` ≠ `Целое8`). For
// types of two tables; allocates nothing (but for trees of more than 2^32 parts).
bool структурно_равны(const Тип& а, const Тип& б);
inline bool типы_равны(const Тип& а, const Тип& б) {
  if (а.тот_же(б)) return true;
  // Within one table a type has one node; two constants differ in their variant.
  if (а.узел().ключ == б.узел().ключ) return false;
  return структурно_равны(а, б);
}
bool типы_равны(std::span<const Тип> а, std::span<const Тип> б);
// Consistent with типы_равны for types of one table, or of tables of one key.
inline std::size_t хеш_типа(const Тип& тип) { return тип.хеш(); }

// A field of a struct as the analysis sees it.
struct ПолеТипа {
  std::string имя;
  Тип тип;
};

// `типы_параметров` in declaration order; `тип_возврата` absent when nothing is returned.
struct СигнатураФункции {
  std::vector<Тип> типы_параметров;
  std::optional<Тип> тип_возврата;
};

// Past предел, the writers below stop once куда holds more than предел bytes, cut to предел + 1.
// The keyword of instance names: `целое`, a struct's own name, else the rendering.
void выписать_ключевое_слово(const Тип& тип, std::string& куда, std::size_t предел);
// "{база}__{keyword}_{keyword}…".
void выписать_имя_экземпляра(std::string_view база, std::span<const Тип> аргументы, std::string& куда,
                             std::size_t предел);

// The rendering user messages embed: `Целое`, `Структура("Точка")`,
// `Массив { элемент: Целое, размер: 3 }`, `Словарь(Текст, Целое)`.
void отладочный_текст_типа(const Тип& тип, std::string& куда);
// The same, stopping once куда holds more than предел bytes, cut to предел + 1: a type of many
// parts or long names costs no more than that.
void отладочный_текст_типа(const Тип& тип, std::string& куда, std::size_t предел);
std::string отладочный_текст_типа(const Тип& тип);
// `None` or `Some(…)`.
std::string отладочный_текст_типа(const std::optional<Тип>& тип);
// `[Целое, Текст]`, `[]`.
std::string отладочный_текст_типов(std::span<const Тип> типы);

// Variants 0-8, 9-11 and 0-11.
bool целочисленный(const Тип& тип);
bool дробный(const Тип& тип);
bool числовой(const Тип& тип);

// Hash and equality for hash maps keyed by types.
struct ХешТипа {
  std::size_t operator()(const Тип& тип) const { return хеш_типа(тип); }
};
struct РавенствоТипов {
  bool operator()(const Тип& а, const Тип& б) const { return типы_равны(а, б); }
};

}  // namespace тувра
