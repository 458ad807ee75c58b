/*
 * Tests ЧтецКадров, which cuts Content-Length framed message bodies out of a byte source that
 * ИсточникВПамяти feeds in pieces of a chosen size. Each call to следующий yields an error, an
 * empty value at a clean end of input, or the next body. прочитать_всё drives that loop for the
 * table of cases, and the table is replayed with three piece sizes so that header and body
 * boundaries fall in the middle of a read. Other tests cover bodies longer than one read, readable
 * memory past a body, releasing a body with отпустить_тело before the next call, and what кадр
 * writes.
 */
#include "transport/framing.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memory_stream.h"

namespace тувра::lsp {
namespace {

using проверка::ИсточникВПамяти;

// Bodies collected before the loop stopped, and the error it stopped on, if any.
struct Прочитано {
  std::vector<std::string> тела;
  std::optional<ОшибкаВвода> ошибка;
};

// Reads until an error or a clean end; bodies read before an error are kept and returned together
// with that error.
Прочитано прочитать_всё(const std::string& ввод, std::size_t порция) {
  ИсточникВПамяти источник(ввод, порция);
  ЧтецКадров чтец(источник, 64);
  Прочитано итог;
  for (;;) {
    auto тело = чтец.следующий();
    if (!тело) {
      итог.ошибка = тело.error();
      return итог;
    }
    // An empty value marks the clean end of input, which differs from an empty body such as the
    // zero-length case yields.
    if (!*тело) return итог;
    итог.тела.emplace_back(**тело);
  }
}

// An empty начало_текста matches any error text, since rfind of an empty prefix at position 0
// yields 0.
struct Случай {
  const char* название;
  std::string ввод;
  std::vector<std::string> тела;
  std::optional<ОшибкаВвода::Вид> ошибка;
  const char* начало_текста = "";
};

using ОВ = ОшибкаВвода::Вид;

// Longer than the bytes read at one time, so it gets a buffer of its own.
const std::string длинное_тело = "\"" + std::string(200000, 'z') + "\"";

// Error cases also fix the start of the message: input ending partway through a header line is
// malformed data, while input ending after a complete header line is an unexpected end of input.
std::vector<Случай> случаи() {
  return {
      {"empty input is a clean end", "", {}, std::nullopt},
      {"two messages", "Content-Length: 2\r\n\r\n{}Content-Length: 4\r\n\r\nnull", {"{}", "null"}, std::nullopt},
      {"Content-Type is ignored and may come first",
       "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\nContent-Length: 2\r\n\r\n[]",
       {"[]"},
       std::nullopt},
      {"header names ignore case", "content-LENGTH: 2\r\n\r\n{}", {"{}"}, std::nullopt},
      {"blanks around the value", "Content-Length:   2  \r\n\r\n{}", {"{}"}, std::nullopt},
      {"bare line feeds", "Content-Length: 2\n\n{}", {"{}"}, std::nullopt},
      {"length counts UTF-8 bytes", "Content-Length: 6\r\n\r\n\"ёж\"", {"\"ёж\""}, std::nullopt},
      {"zero length", "Content-Length: 0\r\n\r\n", {""}, std::nullopt},
      {"the last Content-Length counts", "Content-Length: 9\r\nContent-Length: 2\r\n\r\n{}", {"{}"}, std::nullopt},
      {"header without colon", "Content-Length 2\r\n\r\n{}", {}, ОВ::InvalidData, "malformed header"},
      {"length not a number", "Content-Length: два\r\n\r\n{}", {}, ОВ::InvalidData, "malformed Content-Length"},
      {"negative length", "Content-Length: -1\r\n\r\n", {}, ОВ::InvalidData, "malformed Content-Length"},
      {"length with trailing junk", "Content-Length: 2x\r\n\r\n{}", {}, ОВ::InvalidData, "malformed Content-Length"},
      {"length beyond 64 bits",
       "Content-Length: 99999999999999999999999\r\n\r\n",
       {},
       ОВ::InvalidData,
       "malformed Content-Length"},
      {"empty length", "Content-Length:\r\n\r\n", {}, ОВ::InvalidData, "malformed Content-Length"},
      {"no Content-Length", "Content-Type: x\r\n\r\n{}", {}, ОВ::InvalidData, "no Content-Length"},
      {"only the blank line", "\r\n", {}, ОВ::InvalidData, "no Content-Length"},
      {"input ends inside the body",
       "Content-Length: 10\r\n\r\n{}",
       {},
       ОВ::UnexpectedEof,
       "input ended inside a message body"},
      {"a huge length with a short body allocates nothing big",
       "Content-Length: 1000000000000\r\n\r\n{}",
       {},
       ОВ::UnexpectedEof,
       "input ended inside a message body"},
      {"input ends after a header line",
       "Content-Length: 2\r\n",
       {},
       ОВ::UnexpectedEof,
       "input ended inside the headers"},
      {"input ends inside a header line", "Content-Len", {}, ОВ::InvalidData, "malformed header"},
      {"a header line without end", std::string(100000, 'a'), {}, ОВ::InvalidData, "malformed header: line too long"},
      {"message then a clean end", "Content-Length: 2\r\n\r\n{}", {"{}"}, std::nullopt},
      {"a body longer than the read buffer, then another",
       кадр(длинное_тело) + кадр("{}"),
       {длинное_тело, "{}"},
       std::nullopt},
      {"input ends inside a body longer than the read buffer",
       "Content-Length: 300000\r\n\r\n" + длинное_тело,
       {},
       ОВ::UnexpectedEof,
       "input ended inside a message body"},
  };
}

TEST(Кадрирование, TableInLargeAndOneBytePieces) {
  for (const auto& случай : случаи()) {
    // 1<<20 bytes covers every table input in a single piece, 1 byte splits everything, and 7 lets
    // boundaries land at odd offsets.
    for (std::size_t порция : {std::size_t(1) << 20, std::size_t(1), std::size_t(7)}) {
      SCOPED_TRACE(std::string(случай.название) + ", pieces of " + std::to_string(порция));
      const auto итог = прочитать_всё(случай.ввод, порция);
      EXPECT_EQ(итог.тела, случай.тела);
      // Asserted first, so *случай.ошибка below is only read when the case expects an error.
      ASSERT_EQ(итог.ошибка.has_value(), случай.ошибка.has_value());
      if (итог.ошибка) {
        EXPECT_EQ(итог.ошибка->вид, *случай.ошибка);
        EXPECT_EQ(итог.ошибка->текст.rfind(случай.начало_текста, 0), 0u) << итог.ошибка->текст;
      }
    }
  }
}

TEST(Кадрирование, LargeBodyIntactAndPaddedForTheParser) {
  std::string тело;
  // 1.5 million two-byte characters make a 3,000,000-byte body, many 4096-byte reads long.
  for (int i = 0; i < 1'500'000; ++i) тело += "ж";
  const std::string ввод = кадр(тело) + кадр("{}");
  ИсточникВПамяти источник(ввод, 4096);
  ЧтецКадров чтец(источник, 64);
  auto первое = чтец.следующий();
  ASSERT_TRUE(первое && *первое);
  EXPECT_EQ(**первое, тело);
  // The padding bytes past the body must be readable memory (checked under ASan).
  volatile char последний = (**первое).data()[(**первое).size() + 63];
  (void)последний;
  auto второе = чтец.следующий();
  ASSERT_TRUE(второе && *второе);
  EXPECT_EQ(**второе, "{}");
}

// The reader lets a large body go as soon as it has been parsed, before the next one is asked
// for; what was read past that body stays.
TEST(Кадрирование, BodiesLetGoEarlyLoseNothingOfTheNext) {
  // The second long body carries a trailing space, so a mix-up between the two long bodies would
  // show.
  const std::string ввод = кадр(длинное_тело) + кадр("[1]") + кадр(длинное_тело + " ") + кадр("{}");
  // 65536 bytes per read is shorter than a long body, so the read that finishes a body can also
  // bring in part of the next frame.
  for (std::size_t порция : {std::size_t(1) << 20, std::size_t(7), std::size_t(65536)}) {
    SCOPED_TRACE(порция);
    ИсточникВПамяти источник(ввод, порция);
    ЧтецКадров чтец(источник, 64);
    std::vector<std::string> тела;
    for (;;) {
      auto тело = чтец.следующий();
      ASSERT_TRUE(тело);
      if (!*тело) break;
      тела.emplace_back(**тело);
      // Called twice in a row: a second release with no body held must not drop the bytes already
      // read for the next frame.
      чтец.отпустить_тело();
      чтец.отпустить_тело();
    }
    EXPECT_EQ(тела, (std::vector<std::string>{длинное_тело, "[1]", длинное_тело + " ", "{}"}));
  }
}

// Content-Length counts bytes: ё takes two, so the seven-character body {"ё":1} gives 8.
TEST(Кадрирование, WrittenFrame) { EXPECT_EQ(кадр("{\"ё\":1}"), "Content-Length: 8\r\n\r\n{\"ё\":1}"); }

}  // namespace
}  // namespace тувра::lsp
