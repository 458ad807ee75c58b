// Hash tables that iterate in first-insertion order, so that suggestions and messages never
// depend on hashing. Lookups go through a view of the key (`std::string_view` for a name), so
// a lookup builds no key of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "semantic/types.h"
#include "support/expected.h"
#include "support/keyed_hash.h"

namespace тувра {

// (struct name, field or method name), (module name, function name).
struct ПараИмён {
  std::string первое;
  std::string второе;
};
// (struct type, field or method name): a struct is keyed by its type, so an instance's long
// name is never held as a key's text.
struct ТипИИмя {
  Тип тип;
  std::string имя;
};
// (function name, type argument).
struct КлючЭкземпляраФункции {
  std::string имя;
  Тип аргумент;
};
// (struct name, method name, type argument).
struct КлючЭкземпляраМетода {
  std::string структура;
  std::string метод;
  Тип аргумент;
};
// (struct name, type arguments in order).
struct КлючЭкземпляраСтруктуры {
  std::string имя;
  std::vector<Тип> аргументы;
};

struct ВзглядПарыИмён {
  std::string_view первое;
  std::string_view второе;
};
struct ВзглядТипаИИмени {
  const Тип& тип;
  std::string_view имя;
};
struct ВзглядКлючаФункции {
  std::string_view имя;
  const Тип& аргумент;
};
struct ВзглядКлючаМетода {
  std::string_view структура;
  std::string_view метод;
  const Тип& аргумент;
};
struct ВзглядКлючаСтруктуры {
  std::string_view имя;
  std::span<const Тип> аргументы;
};

// How a key is viewed, hashed (with the table's key) and compared. Instance keys hold types of
// the analysis's one table, where equal types are one node: they hash and compare handles.
template <class Ключ>
struct ПризнакиКлюча;

template <>
struct ПризнакиКлюча<std::string> {
  using Взгляд = std::string_view;
  static Взгляд взгляд(const std::string& к) { return к; }
  static std::uint64_t хеш(const КлючХеша& ключ, Взгляд в) { return хеш_текста(ключ, в); }
  static bool равны(Взгляд а, Взгляд б) { return а == б; }
};

namespace детали_таблицы {

// A name with its length in front, so that two names in a row cannot pass for two others.
inline ХешСКлючом& имя(ХешСКлючом& хеш, std::string_view имя) { return хеш.слово(имя.size()).байты(имя); }

}  // namespace детали_таблицы

template <>
struct ПризнакиКлюча<ПараИмён> {
  using Взгляд = ВзглядПарыИмён;
  static Взгляд взгляд(const ПараИмён& к) { return {к.первое, к.второе}; }
  static std::uint64_t хеш(const КлючХеша& ключ, Взгляд в) {
    ХешСКлючом хеш(ключ);
    return детали_таблицы::имя(хеш, в.первое).итог_после(в.второе);
  }
  static bool равны(Взгляд а, Взгляд б) { return а.первое == б.первое && а.второе == б.второе; }
};

// Types of the analysis's one table: equal types are one node.
template <>
struct ПризнакиКлюча<Тип> {
  using Взгляд = Тип;
  static Взгляд взгляд(const Тип& к) { return к; }
  static std::uint64_t хеш(const КлючХеша& ключ, const Взгляд& в) { return ХешСКлючом(ключ).слово(хеш_типа(в)).итог(); }
  static bool равны(const Взгляд& а, const Взгляд& б) { return типы_равны(а, б); }
};

template <>
struct ПризнакиКлюча<ТипИИмя> {
  using Взгляд = ВзглядТипаИИмени;
  static Взгляд взгляд(const ТипИИмя& к) { return {к.тип, к.имя}; }
  static std::uint64_t хеш(const КлючХеша& ключ, Взгляд в) {
    ХешСКлючом хеш(ключ);
    return хеш.слово(хеш_типа(в.тип)).итог_после(в.имя);
  }
  static bool равны(Взгляд а, Взгляд б) { return типы_равны(а.тип, б.тип) && а.имя == б.имя; }
};

template <>
struct ПризнакиКлюча<КлючЭкземпляраФункции> {
  using Взгляд = ВзглядКлючаФункции;
  static Взгляд взгляд(const КлючЭкземпляраФункции& к) { return {к.имя, к.аргумент}; }
  static std::uint64_t хеш(const КлючХеша& ключ, Взгляд в) {
    ХешСКлючом хеш(ключ);
    детали_таблицы::имя(хеш, в.имя).слово(хеш_типа(в.аргумент));
    return хеш.итог();
  }
  static bool равны(Взгляд а, Взгляд б) { return а.аргумент.тот_же(б.аргумент) && а.имя == б.имя; }
};

template <>
struct ПризнакиКлюча<КлючЭкземпляраМетода> {
  using Взгляд = ВзглядКлючаМетода;
  static Взгляд взгляд(const КлючЭкземпляраМетода& к) { return {к.структура, к.метод, к.аргумент}; }
  static std::uint64_t хеш(const КлючХеша& ключ, Взгляд в) {
    ХешСКлючом хеш(ключ);
    детали_таблицы::имя(детали_таблицы::имя(хеш, в.структура), в.метод).слово(хеш_типа(в.аргумент));
    return хеш.итог();
  }
  static bool равны(Взгляд а, Взгляд б) {
    return а.аргумент.тот_же(б.аргумент) && а.структура == б.структура && а.метод == б.метод;
  }
};

template <>
struct ПризнакиКлюча<КлючЭкземпляраСтруктуры> {
  using Взгляд = ВзглядКлючаСтруктуры;
  static Взгляд взгляд(const КлючЭкземпляраСтруктуры& к) { return {к.имя, к.аргументы}; }
  static std::uint64_t хеш(const КлючХеша& ключ, Взгляд в) {
    ХешСКлючом хеш(ключ);
    детали_таблицы::имя(хеш, в.имя).слово(в.аргументы.size());
    for (const Тип& тип : в.аргументы) хеш.слово(хеш_типа(тип));
    return хеш.итог();
  }
  static bool равны(Взгляд а, Взгляд б) {
    if (а.аргументы.size() != б.аргументы.size() || а.имя != б.имя) return false;
    for (std::size_t i = 0; i < а.аргументы.size(); ++i) {
      if (!а.аргументы[i].тот_же(б.аргументы[i])) return false;
    }
    return true;
  }
};

// Key → value; iteration yields `std::pair<Ключ, Значение>` in first-insertion order.
template <class Ключ, class Значение>
class УпорядоченнаяТаблица {
 public:
  using Признаки = ПризнакиКлюча<Ключ>;
  using Взгляд = typename Признаки::Взгляд;

  // With a key of its own.
  УпорядоченнаяТаблица() : УпорядоченнаяТаблица(случайный_ключ_хеша()) {}
  explicit УпорядоченнаяТаблица(const КлючХеша& ключ) : ключ_(ключ) {}
  УпорядоченнаяТаблица(const УпорядоченнаяТаблица&) = delete;
  УпорядоченнаяТаблица& operator=(const УпорядоченнаяТаблица&) = delete;
  // The index holds entry numbers, which a move keeps; the moved-from table is left empty.
  УпорядоченнаяТаблица(УпорядоченнаяТаблица&& другая)
  noexcept : ключ_(другая.ключ_), записи_(std::move(другая.записи_)), индекс_(std::move(другая.индекс_)) {
    другая.clear();
  }
  УпорядоченнаяТаблица& operator=(УпорядоченнаяТаблица&& другая) noexcept {
    if (this == &другая) return *this;
    ключ_ = другая.ключ_;
    записи_ = std::move(другая.записи_);
    индекс_ = std::move(другая.индекс_);
    другая.clear();
    return *this;
  }

  // Inserts, or replaces the value of an existing key in its old place.
  Значение& положить(Ключ ключ, Значение значение) {
    const auto прежнее = приставить(std::move(ключ), std::move(значение));
    if (!прежнее) return записи_.back().second;
    Значение& старое = записи_[*прежнее].second = std::move(записи_.back().second);
    записи_.pop_back();
    return старое;
  }
  // Inserts when the key is not there yet; false, the old value kept, when it is.
  bool добавить(Ключ ключ, Значение значение) {
    if (!приставить(std::move(ключ), std::move(значение))) return true;
    записи_.pop_back();
    return false;
  }

  Значение* найти(Взгляд ключ) {
    const std::size_t номер = номер_ключа(ключ);
    return номер == ИндексНомеров::нет ? nullptr : &записи_[номер].second;
  }
  const Значение* найти(Взгляд ключ) const {
    const std::size_t номер = номер_ключа(ключ);
    return номер == ИндексНомеров::нет ? nullptr : &записи_[номер].second;
  }
  bool содержит(Взгляд ключ) const { return номер_ключа(ключ) != ИндексНомеров::нет; }

  std::size_t size() const { return записи_.size(); }
  bool empty() const { return записи_.empty(); }
  auto begin() const { return записи_.begin(); }
  auto end() const { return записи_.end(); }
  void clear() {
    индекс_.clear();
    записи_.clear();
  }

 private:
  auto тот_же(Взгляд ключ) const {
    return [this, ключ](std::size_t номер) { return Признаки::равны(Признаки::взгляд(записи_[номер].first), ключ); };
  }
  std::size_t номер_ключа(Взгляд ключ) const { return индекс_.найти(Признаки::хеш(ключ_, ключ), тот_же(ключ)); }

  // Appends the entry and indexes it, hashing its key once. When the key was there already,
  // the entry stays last for the caller to take from and drop, and the old place is returned.
  std::optional<std::size_t> приставить(Ключ&& ключ, Значение&& значение) {
    записи_.emplace_back(std::move(ключ), std::move(значение));
    const Взгляд взгляд = Признаки::взгляд(записи_.back().first);
    const std::size_t прежний =
        индекс_.найти_или_добавить(Признаки::хеш(ключ_, взгляд), записи_.size() - 1, тот_же(взгляд));
    if (прежний == ИндексНомеров::нет) return std::nullopt;
    return прежний;
  }

  КлючХеша ключ_;
  std::deque<std::pair<Ключ, Значение>> записи_;
  ИндексНомеров индекс_;
};

// A set of keys in first-insertion order.
template <class Ключ>
class УпорядоченноеМножество {
 public:
  using Взгляд = typename ПризнакиКлюча<Ключ>::Взгляд;

  УпорядоченноеМножество() = default;
  explicit УпорядоченноеМножество(const КлючХеша& ключ) : таблица_(ключ) {}

  // False when the key was already there.
  bool добавить(Ключ ключ) { return таблица_.добавить(std::move(ключ), Пусто{}); }
  bool содержит(Взгляд ключ) const { return таблица_.содержит(ключ); }
  std::size_t size() const { return таблица_.size(); }
  bool empty() const { return таблица_.empty(); }
  // Entries are `std::pair<Ключ, Пусто>`; the key is `.first`.
  auto begin() const { return таблица_.begin(); }
  auto end() const { return таблица_.end(); }

 private:
  УпорядоченнаяТаблица<Ключ, Пусто> таблица_;
};

}  // namespace тувра
