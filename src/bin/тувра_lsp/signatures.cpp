/*
 * Builds the text that hover and completion show for parameters, struct fields, result types and
 * whole signatures, each type written by тип_в_текст. The list builders reserve one slot per
 * element and apply the single-item builder to each. A signature is appended to a caller's string
 * through a ТекстыТипов cache, so the text of each field-less type kind is built at most once per
 * cache. сигнатура makes a fresh cache for each call, while дописать_сигнатуру lets a caller share
 * one cache across a long list of signatures.
 */
#include "signatures.h"

namespace тувра::lsp {

std::string строка_параметра(const Параметр& параметр) {
  return тип_в_текст(параметр.тип) + " " + std::string(параметр.имя);
}

std::vector<std::string> строки_параметров(СписокУзлов<Параметр> параметры) {
  std::vector<std::string> строки;
  строки.reserve(параметры.size());
  for (const Параметр& параметр : параметры) строки.push_back(строка_параметра(параметр));
  return строки;
}

std::string строка_поля(const ПолеСтруктуры& поле) {
  return "    " + тип_в_текст(поле.тип) + " " + std::string(поле.имя) + ";";
}

std::vector<std::string> строки_полей(СписокУзлов<ПолеСтруктуры> поля) {
  std::vector<std::string> строки;
  строки.reserve(поля.size());
  for (const ПолеСтруктуры& поле : поля) строки.push_back(строка_поля(поле));
  return строки;
}

// Texts are appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict overlap for
// `"литерал" + временная_строка`.
std::string суффикс_возврата(const СинтаксическийТип& тип) {
  std::string текст = ": ";
  текст += тип_в_текст(тип);
  return текст;
}

void ТекстыТипов::дописать(std::string& куда, const СинтаксическийТип& тип) {
  // True when the active alternative of the variant is an empty type, so the alternative's index
  // alone fixes its text and can serve as the cache key.
  const bool без_полей =
      std::visit([](const auto& вид) { return std::is_empty_v<std::decay_t<decltype(вид)>>; }, тип.вид);
  if (!без_полей) {
    куда += тип_в_текст(тип);
    return;
  }
  // A type without fields has nothing but its kind to be written from.
  auto& текст = без_полей_[тип.вид.index()];
  // Built on first use of this kind and reused afterwards; the array has one slot per variant
  // alternative.
  if (!текст) текст = тип_в_текст(тип);
  куда += *текст;
}

std::string сигнатура(СписокУзлов<Параметр> параметры, const std::optional<СинтаксическийТип>& результат,
                      ПустойРезультат пустой) {
  std::string текст;
  ТекстыТипов типы;
  дописать_сигнатуру(текст, параметры, результат, пустой, типы);
  return текст;
}

void дописать_сигнатуру(std::string& куда, СписокУзлов<Параметр> параметры,
                        const std::optional<СинтаксическийТип>& результат, ПустойРезультат пустой, ТекстыТипов& типы) {
  куда += '(';
  // Indexed loop so that ", " goes before every parameter but the first.
  for (std::size_t i = 0; i < параметры.size(); ++i) {
    if (i > 0) куда += ", ";
    типы.дописать(куда, параметры[i].тип);
    куда += ' ';
    куда += параметры[i].имя;
  }
  куда += ')';
  if (!результат) return;
  // Remembered so that the ": " can be taken back if the type writes nothing.
  const std::size_t без_результата = куда.size();
  куда += ": ";
  типы.дописать(куда, *результат);
  // Example: "(int a)" has size 7 and ": " makes it 9; an empty type text leaves 9 == 7 + 2, so
  // без_суффикса cuts the string back to "(int a)", while с_двоеточием keeps "(int a): ".
  if (куда.size() == без_результата + 2 && пустой == ПустойРезультат::без_суффикса) куда.resize(без_результата);
}

// The separator goes only between parts: no parts give an empty string, one part is returned
// unchanged.
std::string соединить(const std::vector<std::string>& части, std::string_view разделитель) {
  std::string текст;
  for (std::size_t i = 0; i < части.size(); ++i) {
    if (i > 0) текст += разделитель;
    текст += части[i];
  }
  return текст;
}

}  // namespace тувра::lsp
