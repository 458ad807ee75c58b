#include "semantic/ordered_table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace тувра {
namespace {

using namespace std::string_literals;

template <class Таблица>
std::vector<std::pair<std::string, int>> записи(const Таблица& таблица) {
  std::vector<std::pair<std::string, int>> итог;
  for (const auto& [ключ, значение] : таблица) итог.emplace_back(ключ, значение);
  return итог;
}

// A key put again keeps its first place and takes the new value; one added again keeps both,
// and the entry that came in for it leaves no trace: the index still finds every key.
TEST(УпорядоченнаяТаблицаТест, ПовторныйКлючОстаётсяНаПервомМесте) {
  УпорядоченнаяТаблица<std::string, int> таблица;
  таблица.положить("в", 1);
  таблица.положить("а", 2);
  EXPECT_EQ(таблица.положить("в", 3), 3);
  EXPECT_FALSE(таблица.добавить("а", 4));
  EXPECT_TRUE(таблица.добавить("б", 5));
  таблица.положить("а", 6);
  const std::vector<std::pair<std::string, int>> ожидание = {{"в", 3}, {"а", 6}, {"б", 5}};
  EXPECT_EQ(записи(таблица), ожидание);
  for (const auto& [ключ, значение] : ожидание) {
    ASSERT_NE(таблица.найти(ключ), nullptr) << ключ;
    EXPECT_EQ(*таблица.найти(ключ), значение) << ключ;
  }
  // Many repeats among new keys: the entries taken back never leave a view behind.
  for (int i = 0; i < 1000; ++i) {
    таблица.положить("к" + std::to_string(i % 100), i);
    таблица.добавить("к" + std::to_string(i % 50), -i);
  }
  EXPECT_EQ(таблица.size(), 103u);
  EXPECT_EQ(*таблица.найти("к7"), 907);
  EXPECT_EQ(*таблица.найти("к70"), 970);
  EXPECT_EQ(таблица.begin()[3].first, "к0");
}

TEST(УпорядоченнаяТаблицаТест, МножествоДобавляетОдинРаз) {
  УпорядоченноеМножество<ПараИмён> множество;
  EXPECT_TRUE(множество.добавить({"Узел", "родитель"}));
  EXPECT_TRUE(множество.добавить({"Узелр", "одитель"}));
  EXPECT_FALSE(множество.добавить({"Узел", "родитель"}));
  EXPECT_EQ(множество.size(), 2u);
  EXPECT_TRUE(множество.содержит({"Узелр", "одитель"}));
  EXPECT_EQ(множество.begin()->first.первое, "Узел");
}

// The index is given the hashes here, so that whole runs of slots collide: keys of one hash are
// told apart by their entries alone, a run wraps past the last slot, and growing keeps every
// number findable.
TEST(ИндексНомеровТест, КлючиОдногоХешаРазличаютсяПоЗаписям) {
  struct Случай {
    const char* что;
    std::uint64_t (*хеш)(std::size_t);
  };
  const Случай случаи[] = {
      {"all one hash", [](std::size_t) -> std::uint64_t { return 5; }},
      {"a run that wraps past the last slot", [](std::size_t н) -> std::uint64_t { return 7 + (н % 3) * 8; }},
      {"hashes that differ only above the slots", [](std::size_t н) -> std::uint64_t { return н << 40; }},
      {"hashes of their own", [](std::size_t н) -> std::uint64_t { return н * 0x9e3779b97f4a7c15ULL; }},
  };
  for (const Случай& случай : случаи) {
    std::vector<std::string> ключи;
    for (int i = 0; i < 300; ++i) ключи.push_back("к" + std::to_string(i));
    ИндексНомеров индекс;
    const auto номер_ключа = [&](const std::string& ключ) {
      const std::size_t н = static_cast<std::size_t>(std::stoi(ключ.substr(std::string("к").size())));
      return индекс.найти(случай.хеш(н), [&](std::size_t номер) { return ключи[номер] == ключ; });
    };
    for (std::size_t н = 0; н < ключи.size(); ++н) {
      ASSERT_EQ(номер_ключа(ключи[н]), ИндексНомеров::нет) << случай.что << " " << н;
      ASSERT_EQ(
          индекс.найти_или_добавить(случай.хеш(н), н, [&](std::size_t номер) { return ключи[номер] == ключи[н]; }),
          ИндексНомеров::нет)
          << случай.что << " " << н;
      // Taken again under another number, the key answers with its first.
      ASSERT_EQ(индекс.найти_или_добавить(случай.хеш(н), н + 1000,
                                          [&](std::size_t номер) { return ключи[номер] == ключи[н]; }),
                н)
          << случай.что << " " << н;
    }
    for (std::size_t н = 0; н < ключи.size(); ++н) EXPECT_EQ(номер_ключа(ключи[н]), н) << случай.что;
    EXPECT_EQ(номер_ключа("к300"), ИндексНомеров::нет) << случай.что;
    индекс.clear();
    EXPECT_EQ(номер_ключа(ключи[0]), ИндексНомеров::нет) << случай.что;
  }
}

// Names that differ only in their last byte, in a byte of a multi-byte letter, or in their
// length, each in a table of its own key: every one finds its own value, whatever the key.
TEST(УпорядоченнаяТаблицаТест, БлизкиеИменаНаходятСвоиЗначения) {
  const std::vector<std::string> имена = {
      "",
      "а",
      "б",
      "аа",
      "аб",
      "x",
      "y",
      "имя",
      "имя1",
      "имя2",
      "имя ",
      "имя\0"s,
      "ими",
      "имяимяи",
      "имяимяя",
      "имяимяим",
      "имяимяиm",
      "\xd0\xb0\xd0",
      "\xd0\xb0\xd1",
      "\xd0",
      "\xb0",
      "ёж",
      "еж",
      "ЁЖ",
      "𝔸",
      "𝔹",
      "ab\0\0"s,
      "ab\0"s,
      "ab",
      "12345678",
      "12345679",
      "1234567",
      "123456789",
      "a\xff",
      "a\xfe",
  };
  for (const КлючХеша ключ : {КлючХеша{}, КлючХеша{1, 2}, КлючХеша{~0ULL, ~0ULL}, случайный_ключ_хеша()}) {
    УпорядоченнаяТаблица<std::string, std::size_t> таблица(ключ);
    for (std::size_t i = 0; i < имена.size(); ++i) EXPECT_TRUE(таблица.добавить(имена[i], i)) << i;
    EXPECT_EQ(таблица.size(), имена.size());
    for (std::size_t i = 0; i < имена.size(); ++i) {
      ASSERT_NE(таблица.найти(имена[i]), nullptr) << i;
      EXPECT_EQ(*таблица.найти(имена[i]), i) << i;
    }
    for (const std::string& чужое : {"имя3"s, "имяимяиn"s, "\xd0\xb2"s, "ab\0\0\0"s, "abc"s}) {
      EXPECT_EQ(таблица.найти(чужое), nullptr) << чужое;
    }
  }
}

}  // namespace
}  // namespace тувра
