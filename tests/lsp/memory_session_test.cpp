// The built server's memory over a session on a large document: what one message frees serves
// the next (few page faults a message once the session runs), and nothing piles up from one
// message to the next (the peak stays where the first rounds left it). Linux only: the figures
// come from /proc, and the sanitizers' allocator keeps memory its own way.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server_process.h"

namespace тувра::lsp::проверка {
namespace {

using json = nlohmann::json;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool под_санитайзером = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool под_санитайзером = true;
#else
constexpr bool под_санитайзером = false;
#endif
#else
constexpr bool под_санитайзером = false;
#endif

const std::string uri = "file:///tmp/%D0%BF%D0%B0%D0%BC%D1%8F%D1%82%D1%8C.код";

// About `строк` lines of valid code: structs with a method and functions with a loop and a branch.
std::string документ(int строк) {
  std::string текст;
  for (int i = 0; 12 * i < строк; ++i) {
    const std::string н = std::to_string(i);
    текст += "структура Точка" + н + "\n  публично целое х;\n  публично функция длина(): целое\n" +
             "    вернуть это.х * это.х;\n  конец\nконец\nфункция сумма" + н + "(целое а): целое\n" +
             "  целое итог = а;\n  пока (итог > 100)\n    итог = итог - 1;\n  конец\n  вернуть итог;\nконец\n";
  }
  return текст;
}

// Minor page faults of the process so far: the eighth field after the command's parenthesis.
long малые_сбои(int pid) {
  std::ifstream файл("/proc/" + std::to_string(pid) + "/stat");
  std::string строка;
  std::getline(файл, строка);
  std::istringstream поля(строка.substr(строка.rfind(')') + 1));
  std::string поле;
  for (int i = 0; i < 8; ++i) поля >> поле;
  return std::stol(поле);
}

// A figure of /proc/PID/status in KiB: "VmHWM:" the peak, "VmRSS:" what is resident now.
long память_кб(int pid, const std::string& поле) {
  std::ifstream файл("/proc/" + std::to_string(pid) + "/status");
  for (std::string строка; std::getline(файл, строка);) {
    if (строка.rfind(поле, 0) == 0) return std::stol(строка.substr(поле.size()));
  }
  return -1;
}

long пик_кб(int pid) { return память_кб(pid, "VmHWM:"); }

json открытие(const std::string& текст, const std::string& адрес = uri) {
  return {{"jsonrpc", "2.0"},
          {"method", "textDocument/didOpen"},
          {"params", {{"textDocument", {{"uri", адрес}, {"languageId", "tuvra"}, {"version", 1}, {"text", текст}}}}}};
}

json изменение(const std::string& текст, int версия, const std::string& адрес = uri) {
  return {
      {"jsonrpc", "2.0"},
      {"method", "textDocument/didChange"},
      {"params", {{"textDocument", {{"uri", адрес}, {"version", версия}}}, {"contentChanges", {{{"text", текст}}}}}}};
}

json наведение(int id) {
  return {{"jsonrpc", "2.0"},
          {"id", id},
          {"method", "textDocument/hover"},
          {"params", {{"textDocument", {{"uri", uri}}}, {"position", {{"line", 6}, {"character", 10}}}}}};
}

json закрытие(const std::string& адрес) {
  return {{"jsonrpc", "2.0"}, {"method", "textDocument/didClose"}, {"params", {{"textDocument", {{"uri", адрес}}}}}};
}

testing::AssertionResult начать(ПроцессСервера& сервер) {
  if (!сервер.отправить(
          {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}}) ||
      !сервер.отправить({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}}) ||
      !сервер.следующее()) {
    return testing::AssertionFailure() << "no handshake";
  }
  return testing::AssertionSuccess();
}

// Sends the notification and takes the diagnostics it brings: none.
testing::AssertionResult уведомить(ПроцессСервера& сервер, const json& уведомление) {
  if (!сервер.отправить(уведомление)) return testing::AssertionFailure() << "the server closed its input";
  const auto ответ = сервер.следующее(std::chrono::seconds(60));
  if (!ответ) return testing::AssertionFailure() << "no diagnostics";
  if (!(*ответ)["params"]["diagnostics"].empty()) return testing::AssertionFailure() << ответ->dump();
  return testing::AssertionSuccess();
}

// Why the figures of this build's server say nothing, or null.
const char* без_замера() {
#if !defined(__linux__)
  return "figures from /proc";
#endif
  if (под_санитайзером) return "the sanitizers' allocator";
  if (сервер_под_эмулятором()) return "the emulator's process";
  return nullptr;
}

TEST(ПамятьСеанса, СообщениеБерётПамятьПрошлогоИПикНеРастёт) {
  if (const char* почему = без_замера()) GTEST_SKIP() << почему;
  // 50,000 lines, 1.3 MB: before the server kept one heap, a hover took some 900 fresh pages
  // and a didChange some 2,000.
  const std::string текст = документ(50'000);
  ПроцессСервера сервер;
  ASSERT_TRUE(начать(сервер));
  ASSERT_TRUE(уведомить(сервер, открытие(текст)));

  long пик_после_первых = 0;
  for (int круг = 0; круг < 8; ++круг) {
    if (круг == 2) пик_после_первых = пик_кб(сервер.pid());
    long было = малые_сбои(сервер.pid());
    ASSERT_TRUE(сервер.отправить(изменение(круг % 2 == 0 ? текст + "// 1\n" : текст, круг + 2)));
    ASSERT_TRUE(сервер.следующее(std::chrono::seconds(60)));
    const long сбоев_изменения = малые_сбои(сервер.pid()) - было;
    было = малые_сбои(сервер.pid());
    ASSERT_TRUE(сервер.отправить(наведение(100 + круг)));
    const auto ответ = сервер.следующее(std::chrono::seconds(60));
    ASSERT_TRUE(ответ);
    ASSERT_FALSE(ответ->contains("error"));
    const long сбоев_наведения = малые_сбои(сервер.pid()) - было;
    // The first rounds fill the heap; after them every message finds its memory there, but for
    // a few pages (a thread's stack, a page the kernel took back).
    if (круг < 2) continue;
    EXPECT_LT(сбоев_изменения, 256) << "round " << круг;
    EXPECT_LT(сбоев_наведения, 256) << "round " << круг;
  }
  EXPECT_LE(пик_кб(сервер.pid()), пик_после_первых + 1024);
}

// What a large text's checks took goes back to the system once the text is closed, also what
// the heap would keep free at its top for the next large text.
TEST(ПамятьСеанса, ЗакрытыйБольшойТекстОставляетПрежнююПамять) {
  if (const char* почему = без_замера()) GTEST_SKIP() << почему;
  const std::string малый_uri = "file:///tmp/%D0%BC%D0%B0%D0%BB%D1%8B%D0%B9.код";
  const std::string малый = документ(1'000);
  ПроцессСервера сервер;
  ASSERT_TRUE(начать(сервер));
  ASSERT_TRUE(уведомить(сервер, открытие(малый, малый_uri)));
  const long до = память_кб(сервер.pid(), "VmRSS:");
  // 150,000 lines, 3.9 MB: its check takes some 35 MiB, less than the heap keeps free at its top.
  ASSERT_TRUE(уведомить(сервер, открытие(документ(150'000))));
  ASSERT_TRUE(уведомить(сервер, закрытие(uri)));
  ASSERT_TRUE(уведомить(сервер, изменение(малый + "// 1\n", 2, малый_uri)));
  EXPECT_LT(память_кб(сервер.pid(), "VmRSS:"), до + 10 * 1024);
}

}  // namespace
}  // namespace тувра::lsp::проверка
