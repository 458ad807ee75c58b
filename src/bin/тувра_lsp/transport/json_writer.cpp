#include "transport/json_writer.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace тувра::lsp {

namespace {

// Where a byte is no character of its own, the JSON library's replacement rules decide; they
// are not worth copying for texts that only a broken client could send.
void дописать_через_библиотеку(std::string& куда, std::string_view текст) {
  куда += nlohmann::json(std::string(текст)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void дописать_замену(std::string& куда, unsigned char байт) {
  switch (байт) {
    case '"': куда += "\\\""; return;
    case '\\': куда += "\\\\"; return;
    case '\b': куда += "\\b"; return;
    case '\t': куда += "\\t"; return;
    case '\n': куда += "\\n"; return;
    case '\f': куда += "\\f"; return;
    case '\r': куда += "\\r"; return;
    default: break;
  }
  constexpr char цифры[] = "0123456789abcdef";
  const char код[] = {'\\', 'u', '0', '0', цифры[байт >> 4], цифры[байт & 0xF]};
  куда.append(код, sizeof код);
}

// The length of the well-formed UTF-8 character of two to four bytes that `p` starts, or 0.
std::size_t длина_символа(const unsigned char* p, std::size_t n) {
  const unsigned char первый = p[0];
  auto следом = [&](std::size_t i, unsigned char от, unsigned char до) { return i < n && p[i] >= от && p[i] <= до; };
  if (первый >= 0xC2 && первый <= 0xDF) return следом(1, 0x80, 0xBF) ? 2 : 0;
  if (первый >= 0xE0 && первый <= 0xEF) {
    // No overlong forms, no surrogates.
    const unsigned char от = первый == 0xE0 ? 0xA0 : 0x80;
    const unsigned char до = первый == 0xED ? 0x9F : 0xBF;
    return следом(1, от, до) && следом(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (первый >= 0xF0 && первый <= 0xF4) {
    // No overlong forms, nothing past U+10FFFF.
    const unsigned char от = первый == 0xF0 ? 0x90 : 0x80;
    const unsigned char до = первый == 0xF4 ? 0x8F : 0xBF;
    return следом(1, от, до) && следом(2, 0x80, 0xBF) && следом(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void дописать_текст_json(std::string& куда, std::string_view текст) {
  const auto* байты = reinterpret_cast<const unsigned char*>(текст.data());
  const std::size_t n = текст.size();
  const std::size_t было = куда.size();
  куда += '"';
  std::size_t начало = 0;  // of the bytes not yet copied
  for (std::size_t i = 0; i < n;) {
    const unsigned char байт = байты[i];
    if (байт >= 0x80) {
      const std::size_t длина = длина_символа(байты + i, n - i);
      if (длина == 0) {
        куда.resize(было);
        дописать_через_библиотеку(куда, текст);
        return;
      }
      i += длина;
    } else if (байт < 0x20 || байт == '"' || байт == '\\') {
      куда.append(текст.data() + начало, i - начало);
      дописать_замену(куда, байт);
      начало = ++i;
    } else {
      ++i;
    }
  }
  куда.append(текст.data() + начало, n - начало);
  куда += '"';
}

void дописать_число_json(std::string& куда, std::int64_t число) {
  char цифры[24];
  const auto [конец, ошибка] = std::to_chars(цифры, цифры + sizeof цифры, число);
  (void)ошибка;
  куда.append(цифры, конец);
}

}  // namespace тувра::lsp
