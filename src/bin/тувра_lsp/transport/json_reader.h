// Incoming JSON: simdjson parses the body, the result becomes a nlohmann value.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/expected.h"
#include "transport/framing.h"
#include "transport/message.h"

namespace тувра::lsp {

// Bytes past the end of a body that the parser may read; ЧтецКадров keeps them readable.
std::size_t запас_для_json();

// Keeps the parser's buffers from one message to the next.
class ЧтецJson {
 public:
  ЧтецJson();
  ~ЧтецJson();
  ЧтецJson(const ЧтецJson&) = delete;
  ЧтецJson& operator=(const ЧтецJson&) = delete;

  // `текст` must be followed by запас_для_json() readable bytes. Invalid UTF-8 is an error.
  // `текст_прочитан` is called once the text is no longer needed, before the value is built,
  // so that its memory can go before the value's copies of its strings are made.
  Итог<nlohmann::json, std::string> разобрать(std::string_view текст, const std::function<void()>& текст_прочитан = {});

 private:
  struct Состояние;
  std::unique_ptr<Состояние> состояние_;
};

// One message from the framed input, or nothing at a clean end. A body that is no JSON, or no
// JSON-RPC message, is an InvalidData error.
Итог<std::optional<Message>, ОшибкаВвода> прочитать_сообщение(ЧтецКадров& кадры, ЧтецJson& json);

}  // namespace тувра::lsp
