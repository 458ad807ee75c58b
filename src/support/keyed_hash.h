// SipHash with a secret 128-bit key, for every hash table whose keys a document or a package
// chooses: without the key nobody can pick keys that fall into one bucket, whatever hash
// values a table keeps. Nothing that a user sees may depend on a hash value, so the key can
// be drawn afresh for every run.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace тувра {

struct КлючХеша {
  std::uint64_t к0 = 0;
  std::uint64_t к1 = 0;
  friend bool operator==(const КлючХеша&, const КлючХеша&) = default;
};

// From the system's random source; where that fails, from the clock and addresses.
КлючХеша случайный_ключ_хеша();

// SipHash-c-d over the bytes and words given to it, in order: a word counts as its eight bytes
// in little-endian order, so a stream of words hashes as the same bytes would.
template <int сжатий, int завершений>
class СипХеш {
 public:
  explicit constexpr СипХеш(const КлючХеша& ключ)
      : v0_(ключ.к0 ^ 0x736f6d6570736575ULL),
        v1_(ключ.к1 ^ 0x646f72616e646f6dULL),
        v2_(ключ.к0 ^ 0x6c7967656e657261ULL),
        v3_(ключ.к1 ^ 0x7465646279746573ULL) {}

  constexpr СипХеш& слово(std::uint64_t слово) {
    if (в_хвосте_ == 0) {
      сжать(слово);
    } else {
      // Bytes of the word past the tail start the next tail.
      const unsigned сдвиг = 8 * в_хвосте_;
      сжать(хвост_ | (слово << сдвиг));
      хвост_ = слово >> (64 - сдвиг);
    }
    длина_ += 8;
    return *this;
  }

  constexpr СипХеш& байты(std::string_view байты) {
    if (std::is_constant_evaluated()) return по_байту(байты);
    const char* п = байты.data();
    std::size_t н = байты.size();
    if (в_хвосте_ != 0) {
      // Fill the tail first; a word-aligned stream never comes here.
      const std::size_t взято = н < 8 - в_хвосте_ ? н : 8 - в_хвосте_;
      хвост_ |= короткое(п, взято) << (8 * в_хвосте_);
      в_хвосте_ += static_cast<unsigned>(взято);
      длина_ += взято;
      п += взято;
      н -= взято;
      if (в_хвосте_ < 8) return *this;
      сжать(хвост_);
      хвост_ = 0;
      в_хвосте_ = 0;
    }
    for (; н >= 8; п += 8, н -= 8) {
      сжать(слово_из(п));
      длина_ += 8;
    }
    хвост_ = короткое(п, н);
    в_хвосте_ = static_cast<unsigned>(н);
    длина_ += н;
    return *this;
  }

  constexpr std::uint64_t итог() const {
    СипХеш копия = *this;
    return копия.завершить();
  }

  // The value once `байты` follow: for a text hashed whole, where the tail needs no keeping
  // between calls and the state can stay in registers.
  constexpr std::uint64_t итог_после(std::string_view байты) const {
    СипХеш копия = *this;
    if (std::is_constant_evaluated() || в_хвосте_ != 0) return копия.байты(байты).завершить();
    const char* п = байты.data();
    std::size_t н = байты.size();
    for (; н >= 8; п += 8, н -= 8) копия.сжать(слово_из(п));
    // With no bytes pending, the tail is empty.
    копия.хвост_ = короткое(п, н);
    копия.длина_ += байты.size();
    return копия.завершить();
  }

 private:
  static constexpr std::uint64_t повернуть(std::uint64_t x, unsigned на) { return (x << на) | (x >> (64 - на)); }

  constexpr void раунд() {
    v0_ += v1_;
    v1_ = повернуть(v1_, 13);
    v1_ ^= v0_;
    v0_ = повернуть(v0_, 32);
    v2_ += v3_;
    v3_ = повернуть(v3_, 16);
    v3_ ^= v2_;
    v0_ += v3_;
    v3_ = повернуть(v3_, 21);
    v3_ ^= v0_;
    v2_ += v1_;
    v1_ = повернуть(v1_, 17);
    v1_ ^= v2_;
    v2_ = повернуть(v2_, 32);
  }

  constexpr void сжать(std::uint64_t m) {
    v3_ ^= m;
    for (int i = 0; i < сжатий; ++i) раунд();
    v0_ ^= m;
  }

  // Constant evaluation may not reinterpret bytes, so it takes them one at a time.
  constexpr СипХеш& по_байту(std::string_view байты) {
    for (char б : байты) байт(static_cast<unsigned char>(б));
    return *this;
  }

  // Little-endian loads, whatever the host's order.
  template <class Слово>
  static Слово загрузить(const char* п) {
    Слово с;
    std::memcpy(&с, п, sizeof с);
    if constexpr (std::endian::native == std::endian::big) {
      Слово обратное = 0;
      for (unsigned i = 0; i < sizeof с; ++i) обратное |= ((с >> (8 * i)) & 0xff) << (8 * (sizeof с - 1 - i));
      с = обратное;
    }
    return с;
  }
  static std::uint64_t слово_из(const char* п) { return загрузить<std::uint64_t>(п); }

  // The first `н` < 8 bytes as a little-endian number, in two loads that may overlap: they put
  // the same byte in the same place, so or-ing them is exact.
  static std::uint64_t короткое(const char* п, std::size_t н) {
    if (н >= 4) {
      const std::uint64_t начало = загрузить<std::uint32_t>(п);
      const std::uint64_t конец = загрузить<std::uint32_t>(п + н - 4);
      return начало | (конец << (8 * (н - 4)));
    }
    if (н == 0) return 0;
    const auto байт_по = [п](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(п[i])} << (8 * i); };
    return байт_по(0) | байт_по(н / 2) | байт_по(н - 1);
  }

  constexpr void байт(unsigned char б) {
    хвост_ |= std::uint64_t{б} << (8 * в_хвосте_);
    ++длина_;
    if (++в_хвосте_ == 8) {
      сжать(хвост_);
      хвост_ = 0;
      в_хвосте_ = 0;
    }
  }

  constexpr std::uint64_t завершить() {
    сжать(хвост_ | (длина_ << 56));
    v2_ ^= 0xff;
    for (int i = 0; i < завершений; ++i) раунд();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

  std::uint64_t v0_, v1_, v2_, v3_;
  std::uint64_t хвост_ = 0;
  unsigned в_хвосте_ = 0;
  std::uint64_t длина_ = 0;
};

// The tables' variant, as hash tables commonly take it: short keys cost a few rounds.
using ХешСКлючом = СипХеш<1, 3>;

inline std::uint64_t хеш_текста(const КлючХеша& ключ, std::string_view текст) {
  return ХешСКлючом(ключ).итог_после(текст);
}

// For `std::unordered_…` of names looked up by `std::string_view`. A default-made one draws a
// key of its own, so that no table is ever left with a key the document could know.
struct ХешИмени {
  using is_transparent = void;
  ХешИмени() : ключ(случайный_ключ_хеша()) {}
  explicit ХешИмени(const КлючХеша& к) : ключ(к) {}
  std::size_t operator()(std::string_view имя) const { return static_cast<std::size_t>(хеш_текста(ключ, имя)); }
  КлючХеша ключ;
};

// Entry numbers by their keys' hashes, for tables that keep their entries in a list of their
// own: open addressing with linear probing, at most half full. Callers give it keyed hashes,
// so that no input can crowd its keys into one run of slots; an entry costs no allocation.
class ИндексНомеров {
 public:
  static constexpr std::size_t нет = static_cast<std::size_t>(-1);

  // The number of the entry that hashes to `хеш` and of which `тот(номер)` holds, or нет.
  template <class Тот>
  std::size_t найти(std::uint64_t хеш, Тот тот) const {
    if (слоты_.empty()) return нет;
    const std::size_t маска = слоты_.size() - 1;
    for (std::size_t i = хеш & маска;; i = (i + 1) & маска) {
      const Слот& слот = слоты_[i];
      if (слот.номер == нет) return нет;
      if (слот.хеш == хеш && тот(слот.номер)) return слот.номер;
    }
  }
  // As найти; when there is no such entry, indexes `номер` under `хеш` and returns нет.
  template <class Тот>
  std::size_t найти_или_добавить(std::uint64_t хеш, std::size_t номер, Тот тот) {
    if (2 * (занято_ + 1) > слоты_.size()) вырасти();
    const std::size_t маска = слоты_.size() - 1;
    for (std::size_t i = хеш & маска;; i = (i + 1) & маска) {
      Слот& слот = слоты_[i];
      if (слот.номер == нет) {
        слот = {хеш, номер};
        ++занято_;
        return нет;
      }
      if (слот.хеш == хеш && тот(слот.номер)) return слот.номер;
    }
  }
  // Room for `сколько` entries without growing.
  void reserve(std::size_t сколько) {
    if (2 * сколько > слоты_.size()) перестроить(std::bit_ceil(2 * сколько));
  }
  // Keeps the slots, and so costs as many as the table has grown to.
  void clear() {
    std::fill(слоты_.begin(), слоты_.end(), Слот{});
    занято_ = 0;
  }
  std::size_t слотов() const { return слоты_.size(); }

 private:
  struct Слот {
    std::uint64_t хеш = 0;
    std::size_t номер = нет;
  };

  void вырасти() { перестроить(слоты_.empty() ? 8 : 2 * слоты_.size()); }
  // Every number goes to its place in a table of `размер` slots, by its stored hash.
  void перестроить(std::size_t размер) {
    std::vector<Слот> прежние(размер);
    прежние.swap(слоты_);
    const std::size_t маска = размер - 1;
    for (const Слот& слот : прежние) {
      if (слот.номер == нет) continue;
      std::size_t i = слот.хеш & маска;
      while (слоты_[i].номер != нет) i = (i + 1) & маска;
      слоты_[i] = слот;
    }
  }

  std::vector<Слот> слоты_;  // a power of two, or none
  std::size_t занято_ = 0;
};

}  // namespace тувра
