// JSON text written piece by piece, for answers too large to build as a JSON value first: the
// same bytes as json_в_текст gives for the same value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace тувра::lsp {

// A text in double quotes: `"` and `\` escaped, control characters as \b, \t, \n, \f, \r or
// \u00xx, everything else as it is; invalid UTF-8 becomes U+FFFD as json_в_текст makes it.
void дописать_текст_json(std::string& куда, std::string_view текст);

void дописать_число_json(std::string& куда, std::int64_t число);

}  // namespace тувра::lsp
