#include "semantic/ordered_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace тувра {
namespace {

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

}  // namespace
}  // namespace тувра
