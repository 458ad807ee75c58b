/*
 * Builds instance names from a base name and type arguments, optionally under a byte bound, and
 * joins a struct name with an instance method's name by `::` into one key. The unbounded forms
 * pass the largest `size_t` as the bound.
 */
#include "semantic/instance_names.h"

#include <limits>

namespace тувра {

ИмяЭкземпляра имя_экземпляра_в_пределе(std::string_view база, std::span<const Тип> аргументы, std::size_t предел) {
  ИмяЭкземпляра итог;
  выписать_имя_экземпляра(база, аргументы, итог.имя, предел);
  // `в_пределе` is true only when the written name ends up no longer than предел bytes.
  итог.в_пределе = итог.имя.size() <= предел;
  return итог;
}

std::string имя_экземпляра(std::string_view база, const Тип& аргумент) {
  return имя_экземпляра_нескольких(база, {&аргумент, 1});
}

std::string имя_экземпляра_нескольких(std::string_view база, std::span<const Тип> аргументы) {
  return имя_экземпляра_в_пределе(база, аргументы, std::numeric_limits<std::size_t>::max()).имя;
}

std::string ключ_экземпляра_метода(std::string_view структура, std::string_view имя_метода_экземпляра) {
  std::string ключ(структура);
  ключ += "::";
  ключ += имя_метода_экземпляра;
  return ключ;
}

}  // namespace тувра
