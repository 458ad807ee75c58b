// Parameters, fields and result types as hover and completion show them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "syntax_tree/declaration.h"

namespace тувра::lsp {

// "{тип} {имя}"; a by-reference mark is not shown.
std::string строка_параметра(const Параметр& параметр);
std::vector<std::string> строки_параметров(СписокУзлов<Параметр> параметры);

// "    {тип} {имя};"; visibility and the weak mark are not shown.
std::string строка_поля(const ПолеСтруктуры& поле);
std::vector<std::string> строки_полей(СписокУзлов<ПолеСтруктуры> поля);

// ": {тип}".
std::string суффикс_возврата(const СинтаксическийТип& тип);

// The one place where hover and completion differ: hover writes ": " after the parameters for
// every written result type, completion only when the type's text is not empty.
enum class ПустойРезультат { с_двоеточием, без_суффикса };

// тип_в_текст, with the text of each type without fields (the primitive ones) made once: a
// long list of signatures repeats the same few.
class ТекстыТипов {
 public:
  void дописать(std::string& куда, const СинтаксическийТип& тип);

 private:
  std::array<std::optional<std::string>, std::variant_size_v<СинтаксическийТип::Вариант>> без_полей_;
};

// "({параметры})", then the result suffix of a result type, if any, as `пустой` says.
std::string сигнатура(СписокУзлов<Параметр> параметры, const std::optional<СинтаксическийТип>& результат,
                      ПустойРезультат пустой);
void дописать_сигнатуру(std::string& куда, СписокУзлов<Параметр> параметры,
                        const std::optional<СинтаксическийТип>& результат, ПустойРезультат пустой, ТекстыТипов& типы);

std::string соединить(const std::vector<std::string>& части, std::string_view разделитель);

}  // namespace тувра::lsp
