/*
 * Converts JSON-RPC messages between parsed JSON values and the Request, Response and Notification
 * alternatives, and renders them as wire text and as one-line debug text. Incoming values are
 * sorted into a kind by сообщение_из_json, which moves large members out of the value instead of
 * copying them. Outgoing messages are built by сообщение_в_json and dumped by json_в_текст, which
 * replaces invalid UTF-8 instead of throwing. A success response carrying ready JSON text skips
 * that path: сообщение_в_текст splices the text in unparsed, laying out members in the same name
 * order the library's dump uses.
 */
#include "transport/message.h"

#include <cstdio>
#include <utility>

#include "transport/json_writer.h"

namespace тувра::lsp {

namespace {

using json = nlohmann::json;

// Only integers and strings give an id; a float, boolean, null, array or object gives none. For
// example, the unsigned 18446744073709551615 gives nullopt, because it does not fit int64.
std::optional<RequestId> прочитать_id(const json& значение) {
  if (значение.is_number_integer()) {
    // An unsigned value above the signed range is no id a client could mean.
    if (значение.is_number_unsigned() && значение.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
      return std::nullopt;
    }
    return RequestId{значение.get<std::int64_t>()};
  }
  if (значение.is_string()) return RequestId{значение.get<std::string>()};
  return std::nullopt;
}

// Each alternative becomes the JSON type it came from, so a response echoes the request's id in
// the same form.
json id_в_json(const RequestId& id) {
  return std::visit([](const auto& v) { return json(v); }, id.значение);
}

// Member `ключ` moved out of the object, or null when it is absent.
json забрать(json& объект, const char* ключ) {
  auto найдено = объект.find(ключ);
  if (найдено == объект.end()) return json();
  // The member left behind in the object is moved-from; callers take params last and do not read
  // the object again.
  return std::move(*найдено);
}

Итог<ResponseError, std::string> прочитать_ошибку_ответа(json&& значение) {
  if (!значение.is_object()) return Неудача{std::string("response error is not an object")};
  auto код = значение.find("code");
  auto текст = значение.find("message");
  if (код == значение.end() || !код->is_number_integer()) {
    return Неудача{std::string("response error without an integer code")};
  }
  if (текст == значение.end() || !текст->is_string()) {
    return Неудача{std::string("response error without a message")};
  }
  const auto число = код->get<std::int64_t>();
  // The unsigned test is needed because get<int64_t> wraps large unsigned values. For example,
  // 18446744073709551615 reads as -1, which passes the int32 range check, so only the unsigned
  // test rejects it.
  if (число < INT32_MIN || число > INT32_MAX || (код->is_number_unsigned() && код->get<std::uint64_t>() > INT32_MAX)) {
    return Неудача{std::string("response error code out of range")};
  }
  ResponseError ошибка{static_cast<std::int32_t>(число), текст->get<std::string>(), std::nullopt};
  // Any JSON value is kept as data, including null, which becomes a present but null data.
  if (auto данные = значение.find("data"); данные != значение.end()) ошибка.data = std::move(*данные);
  return ошибка;
}

json ошибка_ответа_в_json(const ResponseError& ошибка) {
  json объект = {{"code", ошибка.code}, {"message", ошибка.message}};
  // Data is written only when present, so an absent data stays absent on the wire.
  if (ошибка.data) объект["data"] = *ошибка.data;
  return объект;
}

struct ОтладочныйВид {
  std::string operator()(const Request& r) const {
    return "Request(Request { id: " + отладочный_вид(r.id) + ", method: " + отладочная_строка(r.method) +
           ", params: " + json_в_текст(r.params) + " })";
  }
  // A ready result is shown in place of result, as the text it holds.
  std::string operator()(const Response& r) const {
    std::string вид = "Response(Response { id: " + отладочный_вид(r.id) + ", result: ";
    if (r.готовый_результат) {
      вид += "Some(" + *r.готовый_результат + ")";
    } else {
      вид += r.result ? "Some(" + json_в_текст(*r.result) + ")" : "None";
    }
    вид += ", error: ";
    if (r.error) {
      вид += "Some(ResponseError { code: " + std::to_string(r.error->code) +
             ", message: " + отладочная_строка(r.error->message) +
             ", data: " + (r.error->data ? "Some(" + json_в_текст(*r.error->data) + ")" : std::string("None")) + " })";
    } else {
      вид += "None";
    }
    return вид + " })";
  }
  std::string operator()(const Notification& n) const {
    return "Notification(Notification { method: " + отладочная_строка(n.method) +
           ", params: " + json_в_текст(n.params) + " })";
  }
};

}  // namespace

Response успешный_ответ(RequestId id, nlohmann::json result) {
  return Response{std::move(id), std::move(result), std::nullopt, std::nullopt};
}

Response ответ_с_ошибкой(RequestId id, std::int32_t code, std::string message) {
  return Response{std::move(id), std::nullopt, ResponseError{code, std::move(message), std::nullopt}, std::nullopt};
}

Response ответ_с_готовым_результатом(RequestId id, std::string текст_json) {
  return Response{std::move(id), std::nullopt, std::nullopt, std::move(текст_json)};
}

// The order of the tests decides the kind. {"id":true,"method":"x"} has no readable id, so it
// becomes a notification. {"id":1,"method":5} has a method member that is not a string, so it
// matches nothing and fails.
Итог<Message, std::string> сообщение_из_json(nlohmann::json&& значение) {
  if (!значение.is_object()) return Неудача{std::string("message is not a JSON object")};
  auto поле_id = значение.find("id");
  auto поле_метода = значение.find("method");
  const bool есть_метод = поле_метода != значение.end() && поле_метода->is_string();
  std::optional<RequestId> id;
  if (поле_id != значение.end()) id = прочитать_id(*поле_id);

  if (id && есть_метод) {
    std::string метод = поле_метода->get<std::string>();
    return Message{Request{std::move(*id), std::move(метод), забрать(значение, "params")}};
  }
  // A response needs the method member to be absent, not merely non-string.
  if (id && поле_метода == значение.end()) {
    Response ответ{std::move(*id), std::nullopt, std::nullopt, std::nullopt};
    if (auto результат = значение.find("result"); результат != значение.end()) ответ.result = std::move(*результат);
    // An "error" of null counts as no error.
    if (auto ошибка = значение.find("error"); ошибка != значение.end() && !ошибка->is_null()) {
      auto прочитано = прочитать_ошибку_ответа(std::move(*ошибка));
      if (!прочитано) return Неудача{std::move(прочитано).error()};
      ответ.error = std::move(*прочитано);
    }
    return Message{std::move(ответ)};
  }
  if (есть_метод) {
    std::string метод = поле_метода->get<std::string>();
    return Message{Notification{std::move(метод), забрать(значение, "params")}};
  }
  return Неудача{std::string("not a JSON-RPC request, response or notification")};
}

nlohmann::json сообщение_в_json(const Message& сообщение) {
  json объект = {{"jsonrpc", "2.0"}};
  if (const auto* r = std::get_if<Request>(&сообщение)) {
    объект["id"] = id_в_json(r->id);
    объект["method"] = r->method;
    if (!r->params.is_null()) объект["params"] = r->params;
  } else if (const auto* o = std::get_if<Response>(&сообщение)) {
    объект["id"] = id_в_json(o->id);
    if (o->error) {
      объект["error"] = ошибка_ответа_в_json(*o->error);
    } else if (o->готовый_результат) {
      // The ready text is parsed back into a value here, so this path needs it to be valid JSON.
      объект["result"] = json::parse(*o->готовый_результат);
    } else {
      // An absent result is written as null, so a success response always carries "result".
      объект["result"] = o->result.value_or(json());
    }
  } else {
    const auto& n = std::get<Notification>(сообщение);
    объект["method"] = n.method;
    if (!n.params.is_null()) объект["params"] = n.params;
  }
  return объект;
}

std::string сообщение_в_текст(const Message& сообщение) {
  const auto* ответ = std::get_if<Response>(&сообщение);
  // Only a success response with ready text takes the hand-written path; everything else goes
  // through the library.
  if (ответ == nullptr || ответ->error || !ответ->готовый_результат) return json_в_текст(сообщение_в_json(сообщение));
  // Members in the order the JSON library keeps them: by name.
  std::string текст = "{\"id\":";
  if (const auto* число = std::get_if<std::int64_t>(&ответ->id.значение)) {
    дописать_число_json(текст, *число);
  } else {
    // дописать_текст_json gives the same bytes for a string id as the library dump would.
    дописать_текст_json(текст, std::get<std::string>(ответ->id.значение));
  }
  текст += ",\"jsonrpc\":\"2.0\",\"result\":";
  // The ready text is inserted unchanged, without being parsed or checked.
  текст += *ответ->готовый_результат;
  текст += '}';
  return текст;
}

std::string json_в_текст(const nlohmann::json& значение) {
  // An indent of -1 gives compact output with no spaces. The replace handler turns invalid UTF-8
  // into U+FFFD instead of throwing.
  return значение.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string отладочный_вид(const RequestId& id) {
  if (const auto* число = std::get_if<std::int64_t>(&id.значение)) {
    return "RequestId(" + std::to_string(*число) + ")";
  }
  return "RequestId(" + отладочная_строка(std::get<std::string>(id.значение)) + ")";
}

std::string отладочный_вид(const Message& сообщение) { return std::visit(ОтладочныйВид{}, сообщение); }

std::string отладочная_строка(std::string_view текст) {
  std::string вид;
  вид.reserve(текст.size() + 2);
  вид += '"';
  for (const char знак : текст) {
    // The range test uses the unsigned copy, because char may be signed.
    const auto байт = static_cast<unsigned char>(знак);
    switch (знак) {
      case '"': вид += "\\\""; break;
      case '\\': вид += "\\\\"; break;
      case '\n': вид += "\\n"; break;
      case '\r': вид += "\\r"; break;
      case '\t': вид += "\\t"; break;
      default:
        if (байт < 0x20 || байт == 0x7f) {
          char код[12];
          std::snprintf(код, sizeof код, "\\u{%x}", байт);
          вид += код;
        } else {
          вид += знак;
        }
    }
  }
  вид += '"';
  return вид;
}

// Only a notification named "exit" counts; a request with that method does not.
bool это_выход(const Message& сообщение) {
  const auto* n = std::get_if<Notification>(&сообщение);
  return n != nullptr && n->method == "exit";
}

}  // namespace тувра::lsp
